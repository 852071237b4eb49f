// The page's language is the first of the reader's languages whose
// catalogue reads, as on the desktop: a catalogue the site lists that does
// not arrive, or arrives but is no catalogue, gives the next language, not
// English. The site is a copy that lists, before the Russian catalogue, one
// in the tests' language without a catalogue (so that no build brings a
// real one), served broken or not at all.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { it } from 'node:test';
import assert from 'node:assert/strict';
import { forEachBrowser, SITE } from './lib/suite.js';
import { ID, openCalculator } from './lib/calculator.js';
import { startServer } from './lib/server.js';
import { LANGUAGE_WITHOUT_CATALOGUE, LOCALE_WITHOUT_CATALOGUE } from './lib/language_without_catalogue.js';

const FIRST = `locale/${LANGUAGE_WITHOUT_CATALOGUE}/LC_MESSAGES/resonaut.mo`;

const CASES = [
    { what: 'a first catalogue that is no catalogue', first: 'not a message catalogue\n' },
    { what: 'a first catalogue that does not arrive', first: null },
];

// A copy of the site whose loader lists that language's catalogue first.
function siteWithFirst(first) {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'resonaut-site-'));
    fs.cpSync(SITE, dir, { recursive: true });
    const loader = path.join(dir, 'loader.js');
    const text = fs.readFileSync(loader, 'utf8');
    const listed = text.replace(/var catalogues = \[([^\]]*)\];/, `var catalogues = ["${LANGUAGE_WITHOUT_CATALOGUE}", $1];`);
    assert.notEqual(listed, text, 'the loader lists the catalogues as the build wrote them');
    fs.writeFileSync(loader, listed);
    if (first !== null) {
        fs.mkdirSync(path.join(dir, path.dirname(FIRST)), { recursive: true });
        fs.writeFileSync(path.join(dir, FIRST), first);
    }
    return dir;
}

forEachBrowser('the catalogue of the reader\'s languages', env => {
    for (const c of CASES) {
        it(`${c.what}: the page is in Russian, the next language`, async () => {
            const dir = siteWithFirst(c.first);
            const server = await startServer(dir);
            const page = await openCalculator(env.browser, server.url, {
                name: env.name,
                // A script's text: the languages go into the page as they are.
                preload: `Object.defineProperty(navigator, 'languages', { get: () => ${
                    JSON.stringify([LOCALE_WITHOUT_CATALOGUE, 'ru-RU'])}, configurable: true });`,
            });
            try {
                assert.ok(server.requests.includes(`/${FIRST}`), `the first catalogue was asked for: ${server.requests}`);
                assert.equal(await page.page.$eval(`#${ID.calculateC}`, e => e.innerText.trim()), 'Рассчитать C');
                assert.equal(await page.page.$eval(`#${ID.type1}`, e => e.innerText.trim()), 'Тип 1');
                assert.equal(await page.page.evaluate(() => document.documentElement.lang), 'ru');
                // The browser's own line on the missing file aside, nothing went wrong.
                assert.deepEqual(page.errors.filter(e => !e.includes('404')), []);
            } finally {
                await page.close();
                await server.stop();
                fs.rmSync(dir, { recursive: true, force: true });
            }
        });
    }
}, { server: false });
