// The error dialog on the page: the desktop's caption, message, OK and Abort;
// modal (nothing else answers while it is up, the focus stays inside, Escape
// answers OK); OK returns to the window as the failed step left it; a type
// change's two events give two dialogs, one after the other; a held arrow
// stops when a dialog comes; Abort ends the calculator and the page offers to
// start again.
import { it } from 'node:test';
import assert from 'node:assert/strict';
import { forEachBrowser } from './lib/suite.js';
import { ID, RESULT_GREEN } from './lib/calculator.js';

const TAIL = 'Press OK to ignore and risk data corruption.\nPress Abort to kill the program.';

// F 1, R 100: C 5400 highlighted; then R 0, so that every repeat fails.
async function resultThenZero(page) {
    await page.workedExample();
    await page.fill(ID.R, '0');
}

const FAULTS = [
    { f: '.', r: '100', message: 'Floating point division by zero.' },
    { f: '1', r: '0', message: 'Floating point division by zero.' },
];

forEachBrowser('error dialog', env => {
    for (const row of FAULTS) {
        it(`F ${row.f}, R ${row.r}: the dialog says "${row.message}" with the desktop's caption and buttons`, async () => {
            const page = await env.open();
            try {
                await page.fill(ID.F, row.f);
                await page.fill(ID.R, row.r);
                await page.fill(ID.C, '12');
                await page.click(ID.calculateC);
                const dialog = await page.waitDialog();
                assert.equal(dialog.role, 'alertdialog');
                const caption = await page.page.$eval('#ErrorDialogCaption', e => e.textContent);
                assert.equal(caption, 'resonaut');
                const message = await page.page.$eval('#ErrorDialogMessage', e => e.textContent);
                assert.equal(message, `${row.message}\n\n${TAIL}`);
                assert.deepEqual(dialog.buttons, ['OK', 'Abort']);
                assert.ok(dialog.focusInside, 'the focus is inside the dialog');
                await page.answer('OK');
                await page.waitNoDialog();
                assert.equal(await page.text(ID.C), '12');
                assert.equal(await page.highlighted(), '');
            } finally {
                await page.close();
            }
        });
    }

    it('OK returns to the window as the failed step left it, and the page goes on', async () => {
        const page = await env.open();
        try {
            await resultThenZero(page);
            await page.click(ID.calculateC);
            await page.waitDialog();
            await page.answer('OK');
            await page.waitNoDialog();
            assert.deepEqual(await page.texts(), { F: '1', R: '0', C: '5400' });
            const focused = await page.page.evaluate(() => document.activeElement?.id);
            assert.equal(focused, ID.calculateC, 'the focus goes back where it was');
            await page.fill(ID.R, '100');
            await page.fill(ID.F, '2');
            await page.click(ID.calculateC);
            assert.equal(await page.text(ID.C), '2700');
            assert.equal(await page.background(ID.C), RESULT_GREEN);
            assert.deepEqual(page.errors, []);
        } finally {
            await page.close();
        }
    });

    it('Escape answers OK', async () => {
        const page = await env.open();
        try {
            await resultThenZero(page);
            await page.click(ID.calculateC);
            await page.waitDialog();
            await page.press('Escape');
            await page.waitNoDialog();
            assert.equal(await page.text(ID.C), '5400');
            await page.fill(ID.R, '100');
            await page.click(ID.calculateR);
            assert.equal(await page.text(ID.R), '100');
        } finally {
            await page.close();
        }
    });

    it('nothing else answers while the dialog is up: clicks, keys and Tab stay out of the window', async () => {
        const page = await env.open();
        try {
            await resultThenZero(page);
            await page.click(ID.calculateC);
            await page.waitDialog();
            // A click where Calculate R stands, typing, and a walk round with Tab.
            const box = await (await page.element(ID.calculateR)).boundingBox();
            await page.page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
            await page.page.keyboard.type('7');
            // Tab goes round the dialog's buttons, and may pass through the
            // browser's own bar (the document's body focused), never onto the window.
            let inside = 0;
            for (let i = 0; i < 6; ++i) {
                await page.press('Tab');
                const where = await page.page.evaluate(() => {
                    const a = document.activeElement;
                    return !a || a === document.body ? 'outside the page' : a.closest('#ErrorDialog') ? 'dialog' : `#${a.id}`;
                });
                assert.ok(where === 'dialog' || where === 'outside the page', `Tab ${i + 1} reached ${where}`);
                inside += where === 'dialog';
            }
            assert.ok(inside >= 4, `Tab stayed in the dialog ${inside} times of 6`);
            assert.deepEqual(await page.texts(), { F: '1', R: '0', C: '5400' });
            assert.equal((await page.dialogs()).length, 1);
            await page.answer('OK');
            await page.waitNoDialog();
            assert.deepEqual(await page.texts(), { F: '1', R: '0', C: '5400' });
        } finally {
            await page.close();
        }
    });

    it('a change of type with a refused text gives two dialogs, one after the other', async () => {
        const page = await env.open();
        try {
            await resultThenZero(page);
            await page.click(ID.type2);
            await page.waitDialog();
            assert.equal((await page.dialogs()).length, 1);
            assert.equal(await page.checked(ID.type2), true);
            await page.answer('OK');
            await page.waitDialog();
            const second = await page.page.$eval('#ErrorDialogMessage', e => e.textContent);
            assert.ok(second.startsWith('Floating point division by zero.'), second);
            await page.answer('OK');
            await page.waitNoDialog();
            await new Promise(resolve => setTimeout(resolve, 300));
            assert.deepEqual(await page.dialogs(), [], 'a third dialog came');
            assert.equal(await page.text(ID.C), '5400');
            assert.equal(await page.shown(ID.type2Picture), true);
            assert.equal(await page.shown(ID.type1Picture), false);
        } finally {
            await page.close();
        }
    });

    it('Abort on the first of a type change\'s dialogs drops the second', async () => {
        const page = await env.open();
        try {
            await resultThenZero(page);
            await page.click(ID.type2);
            await page.waitDialog();
            await page.answer('Abort');
            await page.waitNoDialog();
            await new Promise(resolve => setTimeout(resolve, 300));
            assert.deepEqual(await page.dialogs(), []);
        } finally {
            await page.close();
        }
    });

    it('a held arrow stops when the dialog comes', async () => {
        const page = await env.open();
        try {
            await resultThenZero(page);
            const input = await page.input(ID.voltage);
            // The arrow above (or right of) the text: the step up.
            const up = await page.page.evaluateHandle(id => {
                const own = document.getElementById(id);
                const box = own.matches('input') ? own.parentElement : own;
                const buttons = [...box.querySelectorAll('button, [role="button"], .arrow, [data-step]')]
                    .filter(e => window.__resonautTest.shown(e) && !e.contains(window.__resonautTest.inputOf(id)));
                const r = e => e.getBoundingClientRect();
                buttons.sort((a, b) => Math.abs(r(a).top - r(b).top) > 2 ? r(a).top - r(b).top : r(b).left - r(a).left);
                return buttons[0];
            }, ID.voltage);
            const box = await up.asElement().boundingBox();
            await page.page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
            await page.page.mouse.down();
            await page.waitDialog();
            await new Promise(resolve => setTimeout(resolve, 1200));  // past the repeat's delay and several repeats
            await page.page.mouse.up();
            assert.equal(await input.evaluate(e => e.value), '6');
            assert.equal((await page.dialogs()).length, 1);
            await page.answer('OK');
            await page.waitNoDialog();
            await new Promise(resolve => setTimeout(resolve, 300));
            assert.deepEqual(await page.dialogs(), []);
            assert.equal(await input.evaluate(e => e.value), '6');
        } finally {
            await page.close();
        }
    });

    it('Abort ends the calculator: the page says so, nothing of the window answers, and it starts again', async () => {
        const page = await env.open();
        try {
            await resultThenZero(page);
            await page.click(ID.calculateC);
            await page.waitDialog();
            await page.answer('Abort');
            await page.waitNoDialog();
            const ended = await page.shownWithText('The calculator was ended. Start it again to go on calculating.');
            assert.equal(ended.length, 1, 'the page says the calculator was ended');
            const usable = await page.page.evaluate(ids => ids.filter(id => {
                const el = document.getElementById(id);
                return el && window.__resonautTest.shown(el) && !el.closest('[inert]') && !el.disabled;
            }), Object.values(ID));
            assert.deepEqual(usable, [], 'controls of the ended calculator are still usable');
            const again = await page.page.$('aria/Start again[role="button"]');
            assert.ok(again, 'a "Start again" button');
            // Starting again may load the page anew or build the window in place.
            await Promise.all([page.page.waitForNavigation({ waitUntil: 'load', timeout: 5000 }).catch(() => {}), again.click()]);
            await page.waitReady();
            assert.deepEqual(await page.texts(), { F: '', R: '', C: '' });
            await page.workedExample();
        } finally {
            await page.close();
        }
    });
});
