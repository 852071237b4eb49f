// The desktop's worked examples on the page: the two calculations, the
// highlight in the window's result colour, the repeat on a change of voltage
// and type, the buttons pressed from the keyboard, and the announcements.
import { it } from 'node:test';
import assert from 'node:assert/strict';
import { forEachBrowser } from './lib/suite.js';
import { ID, RESULT_GREEN, FIELD_WHITE } from './lib/calculator.js';

forEachBrowser('worked examples', env => {
    it('F 1, R 100: Calculate C gives 5400 on light green; 15 V gives 5940; Type 2 gives 5280', async () => {
        const page = await env.open();
        try {
            await page.fill(ID.F, '1');
            await page.fill(ID.R, '100');
            assert.equal(await page.background(ID.C), FIELD_WHITE);
            await page.click(ID.calculateC);
            assert.equal(await page.text(ID.C), '5400');
            assert.equal(await page.background(ID.C), RESULT_GREEN);
            assert.equal(await page.background(ID.F), FIELD_WHITE);
            assert.equal(await page.background(ID.R), FIELD_WHITE);

            await page.fill(ID.voltage, '15');
            assert.equal(await page.text(ID.C), '5940');
            assert.equal(await page.highlighted(), 'C');

            await page.click(ID.type2);
            assert.equal(await page.text(ID.C), '5280');
            assert.equal(await page.checked(ID.type2), true);
            assert.equal(await page.checked(ID.type1), false);
            assert.equal(await page.shown(ID.type2Picture), true);
            assert.equal(await page.shown(ID.type1Picture), false);
            assert.deepEqual(await page.dialogs(), []);
            assert.deepEqual(page.errors, []);
        } finally {
            await page.close();
        }
    });

    it('F 1, C 5400: Calculate R gives 100, highlighted; typing withdraws the highlight and keeps the result', async () => {
        const page = await env.open();
        try {
            await page.fill(ID.F, '1');
            await page.fill(ID.C, '5400');
            await page.click(ID.calculateR);
            assert.equal(await page.text(ID.R), '100');
            assert.equal(await page.highlighted(), 'R');
            await page.type(ID.F, '0');
            assert.equal(await page.highlighted(), '');
            assert.equal(await page.text(ID.R), '100');
        } finally {
            await page.close();
        }
    });

    it('before any calculation a change of type or voltage changes only the picture', async () => {
        const page = await env.open();
        try {
            await page.fill(ID.F, '1');
            await page.fill(ID.R, '100');
            await page.click(ID.type2);
            assert.equal(await page.shown(ID.type1Picture), false);
            await page.fill(ID.voltage, '9');
            assert.equal(await page.text(ID.C), '');
            assert.equal(await page.highlighted(), '');
            await page.click(ID.type1);
            assert.equal(await page.shown(ID.type1Picture), true);
            assert.equal(await page.shown(ID.type2Picture), false);
        } finally {
            await page.close();
        }
    });

    for (const key of ['Enter', ' ']) {
        it(`${key === ' ' ? 'Space' : key} on the focused Calculate R presses it`, async () => {
            const page = await env.open();
            try {
                await page.fill(ID.F, '1');
                await page.fill(ID.C, '5400');
                await (await page.element(ID.calculateR)).focus();
                await page.press(key);
                assert.equal(await page.text(ID.R), '100');
            } finally {
                await page.close();
            }
        });
    }

    it('each result is said in the live region; a failed calculation says nothing new', async () => {
        const page = await env.open();
        try {
            await page.fill(ID.F, '1');
            await page.fill(ID.R, '100');
            await page.click(ID.calculateC);
            await page.page.waitForFunction(() => document.getElementById('ResultAnnouncement')?.textContent === 'Capacitance 5400 pF',
                                            { timeout: 5000 });
            await page.click(ID.type2);
            await page.page.waitForFunction(() => document.getElementById('ResultAnnouncement')?.textContent === 'Capacitance 4800 pF',
                                            { timeout: 5000 });
            await page.fill(ID.R, '0');
            await page.click(ID.calculateC);
            await page.waitDialog();
            await page.answer('OK');
            await page.waitNoDialog();
            // Nothing new is said: the last result stands, or the region was
            // emptied as the dialog came, so that it is not said again after it.
            assert.ok(['', 'Capacitance 4800 pF'].includes(await page.liveText()), await page.liveText());
            await page.fill(ID.R, '');
            await page.fill(ID.C, '5400');
            await page.click(ID.calculateR);
            await page.page.waitForFunction(() => document.getElementById('ResultAnnouncement')?.textContent === 'Resistance 88.89 kΩ',
                                            { timeout: 5000 });
            const region = await page.page.$eval('#ResultAnnouncement', e => [e.getAttribute('aria-live'), e.getAttribute('role')]);
            assert.deepEqual(region, ['polite', 'status']);
        } finally {
            await page.close();
        }
    });

    it('the document\'s title is the window\'s', async () => {
        const page = await env.open();
        try {
            assert.equal(await page.page.title(), 'CD4011 Resonaut');
        } finally {
            await page.close();
        }
    });
});
