// A change of the browser's language while the page is open: the separators
// are read again from the new language's number format, the fields' texts
// stay, and a text in the old separator is then what the calculation cannot
// read. The browser's change is stood in for by its two signs: the new
// navigator.language and the languagechange event.
import { it } from 'node:test';
import assert from 'node:assert/strict';
import { forEachBrowser } from './lib/suite.js';
import { ID } from './lib/calculator.js';

async function changeLanguage(page, language) {
    await page.page.evaluate(l => {
        Object.defineProperty(navigator, 'language', { get: () => l, configurable: true });
        Object.defineProperty(navigator, 'languages', { get: () => [l], configurable: true });
        window.dispatchEvent(new Event('languagechange'));
    }, language);
}

forEachBrowser('a change of language', env => {
    it('re-reads the separators: a point key writes the new one, and a text in the old one is refused by the calculation', async () => {
        const page = await env.open();
        try {
            await page.fill(ID.R, '100');
            await page.type(ID.F, '1.5');
            assert.equal(await page.text(ID.F), '1.5');
            await changeLanguage(page, 'de-DE');
            assert.equal(await page.text(ID.F), '1.5', 'the field\'s text stays');
            await page.fill(ID.F, '');
            await page.type(ID.F, '1.5');
            assert.equal(await page.text(ID.F), '1,5');
            await page.click(ID.calculateC);
            assert.equal(await page.text(ID.C), '3600');

            await changeLanguage(page, 'en-US');
            await page.click(ID.calculateC);
            const dialog = await page.waitDialog();
            assert.ok(dialog.text.includes('"1,5" is an invalid float.'), dialog.text);
            await page.answer('OK');
            await page.waitNoDialog();
            assert.equal(await page.text(ID.C), '3600');
        } finally {
            await page.close();
        }
    });
});
