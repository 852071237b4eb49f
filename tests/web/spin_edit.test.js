// The supply voltage's spin edit on the page: a text field with the
// spinbutton role and two arrows; typed keys, arrow keys and arrow buttons,
// the limits 5 to 15, the word on a refused key and on a limit used, the text
// rewritten on leaving, and a held arrow that repeats.
import { it } from 'node:test';
import assert from 'node:assert/strict';
import { forEachBrowser } from './lib/suite.js';
import { ID } from './lib/calculator.js';

// The two arrow buttons beside the spin edit's text: up stands above down (or,
// side by side, to its right).
async function arrows(page) {
    const handles = await page.page.evaluateHandle(id => {
        const own = document.getElementById(id);
        const box = own.matches('input') ? own.parentElement : own;
        const input = window.__resonautTest.inputOf(id);
        const found = [...box.querySelectorAll('button, [role="button"], .arrow, [data-step]')]
            .filter(e => e !== input && !e.contains(input) && window.__resonautTest.shown(e))
            .filter((e, _, all) => !all.some(o => o !== e && e.contains(o)));
        const rect = e => e.getBoundingClientRect();
        found.sort((a, b) => Math.abs(rect(a).top - rect(b).top) > 2 ? rect(a).top - rect(b).top : rect(b).left - rect(a).left);
        return found;
    }, ID.voltage);
    const list = [];
    for (const property of (await handles.getProperties()).values()) {
        const el = property.asElement();
        if (el)
            list.push(el);
    }
    assert.equal(list.length, 2, 'the spin edit has two arrow buttons');
    return { up: list[0], down: list[1] };
}

async function valueNow(page) {
    const input = await page.input(ID.voltage);
    return input.evaluate(e => e.getAttribute('aria-valuenow'));
}

// Typed into the whole text selected: the text, and the capacitance that each
// key's change gives (F 1, R 100, Calculate C; 5 V gives 5400).
const TYPED = [
    { typed: '12', text: '12', value: '12', results: ['5400', '5778'], after: '12' },
    { typed: '20', text: '20', value: '15', results: ['5400', '5940'], after: '15' },
    { typed: '007', text: '007', value: '7', after: '7' },
    { typed: '9a.', text: '9', value: '9', after: '9' },
];

forEachBrowser('spin edit', env => {
    it('it is a text field with the spinbutton role, from 5 to 15, starting at 5', async () => {
        const page = await env.open();
        try {
            const input = await page.input(ID.voltage);
            const facts = await input.evaluate(e => ({
                tag: e.tagName, type: e.getAttribute('type'), role: e.getAttribute('role'),
                min: e.getAttribute('aria-valuemin'), max: e.getAttribute('aria-valuemax'), now: e.getAttribute('aria-valuenow'),
                value: e.value,
            }));
            assert.deepEqual(facts, { tag: 'INPUT', type: 'text', role: 'spinbutton', min: '5', max: '15', now: '5', value: '5' });
        } finally {
            await page.close();
        }
    });

    for (const row of TYPED) {
        it(`typing ${row.typed} over the voltage`, async () => {
            const page = await env.open();
            try {
                await page.fill(ID.F, '1');
                await page.fill(ID.R, '100');
                await page.click(ID.calculateC);
                const seen = [];
                await page.focus(ID.voltage);
                await (await page.input(ID.voltage)).evaluate(e => e.select());
                for (const key of row.typed) {
                    await page.page.keyboard.type(key);
                    seen.push(await page.text(ID.C));
                }
                assert.equal(await page.text(ID.voltage), row.text);
                assert.equal(await valueNow(page), row.value);
                if (row.results)
                    assert.deepEqual(seen.filter((r, i) => i === 0 || r !== seen[i - 1]), row.results);
                await page.focus(ID.F);  // leaving rewrites the text to the value
                assert.equal(await page.text(ID.voltage), row.after);
            } finally {
                await page.close();
            }
        });
    }

    it('a refused key says the whole numbers allowed; a voltage past the limit says the limit used', async () => {
        const page = await env.open();
        try {
            await page.type(ID.voltage, 'a');
            assert.equal(await page.text(ID.voltage), '5');
            await page.waitWord('V: a whole number from 5 to 15');
            await page.fill(ID.voltage, '20');
            await page.waitWord('V: 5 to 15; 15 is used');
            await page.focus(ID.F);  // the word goes with the focus, and the text becomes the value
            await page.page.waitForFunction(() => {
                const hint = document.getElementById('KeyHint');
                return !hint || !window.__resonautTest.shown(hint);
            }, { timeout: 5000 });
            assert.equal(await page.text(ID.voltage), '15');
        } finally {
            await page.close();
        }
    });

    it('the arrow keys step by one and stop at the limits', async () => {
        const page = await env.open();
        try {
            await page.focus(ID.voltage);
            await page.press('ArrowDown');
            assert.equal(await page.text(ID.voltage), '5');
            await page.press('ArrowUp');
            assert.equal(await page.text(ID.voltage), '6');
            assert.equal(await valueNow(page), '6');
            for (let i = 0; i < 12; ++i)
                await page.press('ArrowUp');
            assert.equal(await page.text(ID.voltage), '15');
            await page.press('ArrowDown');
            assert.equal(await page.text(ID.voltage), '14');
        } finally {
            await page.close();
        }
    });

    it('the arrow buttons step by one, stop at the limits and repeat the calculation', async () => {
        const page = await env.open();
        try {
            await page.fill(ID.F, '1');
            await page.fill(ID.R, '100');
            await page.click(ID.calculateC);
            const { up, down } = await arrows(page);
            await down.click();
            assert.equal(await page.text(ID.voltage), '5');
            for (let i = 0; i < 10; ++i)
                await up.click();
            assert.equal(await page.text(ID.voltage), '15');
            assert.equal(await page.text(ID.C), '5940');
            await up.click();
            assert.equal(await page.text(ID.voltage), '15');
            await down.click();
            assert.equal(await page.text(ID.voltage), '14');
            assert.deepEqual(page.errors, []);
        } finally {
            await page.close();
        }
    });

    it('a held arrow repeats until it is let go', async () => {
        const page = await env.open();
        try {
            const { up } = await arrows(page);
            const box = await up.boundingBox();
            await page.page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
            await page.page.mouse.down();
            await page.page.waitForFunction(id => Number(window.__resonautTest.inputOf(id).value) >= 8,
                                            { timeout: 5000 }, ID.voltage);
            await page.page.mouse.up();
            const let_go = await page.text(ID.voltage);
            await new Promise(resolve => setTimeout(resolve, 600));
            assert.equal(await page.text(ID.voltage), let_go, 'the arrow went on after it was let go');
        } finally {
            await page.close();
        }
    });
});
