// "Copy results" where the result's menu is on the desktop: offered for the
// highlighted result only, by mouse and keyboard; the text read back from
// the system clipboard, and the copy confirmed in words.
import { it } from 'node:test';
import assert from 'node:assert/strict';
import { forEachBrowser } from './lib/suite.js';
import { ID } from './lib/calculator.js';
import { grantClipboard, readClipboard, writeClipboard } from './lib/clipboard.js';

const RESULTS_START = 'CD4011 Resonaut\nType 1, three gates; Vdd = 5 V\nF = 1 kHz\nR = 100 kΩ\nC = 5400 pF\n';

async function copyResultsShown(page) {
    return page.page.evaluate(() => [...document.querySelectorAll('button, [role="menuitem"], [role="button"], a')]
        .some(e => e.textContent.trim() === 'Copy results' && window.__resonautTest.shown(e)));
}

async function copyResultsControl(page) {
    await page.page.waitForFunction(() => [...document.querySelectorAll('button, [role="menuitem"], [role="button"], a')]
        .some(e => e.textContent.trim() === 'Copy results' && window.__resonautTest.shown(e)), { timeout: 5000 });
    const handle = await page.page.evaluateHandle(() => [...document.querySelectorAll('button, [role="menuitem"], [role="button"], a')]
        .find(e => e.textContent.trim() === 'Copy results' && window.__resonautTest.shown(e)));
    return handle.asElement();
}

async function withResult(page) {
    await grantClipboard(page);
    await writeClipboard(page, 'nothing yet');
    await page.workedExample();
}

function checkResults(copied) {
    assert.ok(copied.startsWith(RESULTS_START), JSON.stringify(copied));
    assert.ok(copied.includes('period 1 ms, output high 0.5 ms and low 0.5 ms'), copied);
    assert.ok(copied.includes('Standard capacitors near 5.4 nF'), copied);
}

forEachBrowser('copy results', env => {
    it('by mouse: the result\'s menu copies the results, and the page says so', async () => {
        const page = await env.open();
        try {
            await withResult(page);
            await (await page.input(ID.C)).click({ button: 'right' });
            const copy = await copyResultsControl(page);
            await copy.click();
            await page.page.waitForFunction(() => [...document.querySelectorAll('[aria-live]')]
                .some(e => e.textContent.includes('Results copied')), { timeout: 5000 });
            checkResults(await readClipboard(page));
        } finally {
            await page.close();
        }
    });

    it('a field without the result offers no "Copy results"', async () => {
        const page = await env.open();
        try {
            await withResult(page);
            await (await page.input(ID.F)).click({ button: 'right' });
            await new Promise(resolve => setTimeout(resolve, 300));
            assert.equal(await copyResultsShown(page), false);
            await page.press('Escape');
        } finally {
            await page.close();
        }
    });
});

forEachBrowser('copy results by keyboard', env => {
    it('by keyboard: the menu key on the result, then Enter', async () => {
        const page = await env.open();
        try {
            await withResult(page);
            await (await page.input(ID.C)).focus();
            await page.page.keyboard.down('Shift');
            await page.press('F10');
            await page.page.keyboard.up('Shift');
            const copy = await copyResultsControl(page);
            const focused = await copy.evaluate(e => e === document.activeElement || e.contains(document.activeElement));
            if (!focused)
                await page.press('ArrowDown');
            await page.press('Enter');
            await page.page.waitForFunction(() => [...document.querySelectorAll('[aria-live]')]
                .some(e => e.textContent.includes('Results copied')), { timeout: 5000 });
            checkResults(await readClipboard(page));
        } finally {
            await page.close();
        }
    });
}, { only: 'chromium', why: 'the menu key (Shift+F10) opens a menu from the desktop\'s keyboard only: the events that WebDriver BiDi sends Firefox never reach its context-menu key handling' });
