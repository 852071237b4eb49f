// The page as an accessibility checker nobody here wrote reads it: axe-core
// (pinned in the lockfile) over the page in every state a user meets — fresh,
// after a calculation, with the result's note open, with the timing open
// from the keyboard, with the error dialog up, at phone size and in Russian —
// finds no violation of any rule it runs.
import { it } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import { forEachBrowser } from './lib/suite.js';
import { ID } from './lib/calculator.js';

const AXE = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const PHONE = { width: 360, height: 640, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };

// axe-core's violations in the page as it stands, one line each: the rule
// and the elements it found.
async function violations(page) {
    const found = await page.page.evaluate(`${AXE};
        axe.run(document, { resultTypes: ['violations'] })
            .then(r => r.violations.map(v => v.id + ': ' + v.nodes.map(n => n.target.join(' ')).join(', ')))`);
    return found;
}

async function calculated(page) {
    await page.fill(ID.F, '1');
    await page.fill(ID.R, '100');
    await page.click(ID.calculateC);
    assert.equal(await page.text(ID.C), '5400');
}

// Each state, reached as a user reaches it.
const STATES = [
    { name: 'fresh', reach: async () => {} },
    { name: 'after a calculation', reach: calculated },
    { name: 'with the note', reach: async page => {
        await calculated(page);
        await page.page.focus(`#${ID.calculateC}`);
        await page.page.keyboard.down('Shift');
        await page.page.keyboard.press('Tab');
        await page.page.keyboard.up('Shift');
        await page.evaluate(() => 0);  // the test's helpers in the page
        await page.page.waitForFunction(() => window.__resonautTest.describedText(
            window.__resonautTest.inputOf('edC')).includes('Standard capacitors'));
    } },
    { name: 'with the timing', reach: async page => {
        await calculated(page);
        await page.page.focus(`#${ID.link}`);
        await page.page.keyboard.press('Tab');
    } },
    { name: 'with the dialog', reach: async page => {
        await page.fill(ID.F, '1');
        await page.fill(ID.R, '0');
        await page.click(ID.calculateC);
        await page.waitDialog();
    } },
    { name: 'at phone size', viewport: PHONE, reach: calculated },
];

for (const lang of ['en', 'ru']) {
    forEachBrowser(`axe-core over the page (${lang})`, env => {
        for (const state of STATES) {
            if (lang === 'ru' && state.name !== 'after a calculation' && state.name !== 'with the dialog')
                continue;
            it(`no violation ${state.name}`, async () => {
                const page = await env.open(state.viewport ? { viewport: state.viewport } : {});
                try {
                    await state.reach(page);
                    assert.deepEqual(await violations(page), []);
                } finally {
                    await page.close();
                }
            });
        }
    }, { lang });
}
