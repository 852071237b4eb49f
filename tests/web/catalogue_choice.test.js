// The page's language is the first of the reader's languages whose
// catalogue reads, as on the desktop: a catalogue the site lists that does
// not arrive, or arrives but is no catalogue, gives the next language, not
// English. The site is a copy that lists a German catalogue before the
// Russian one, served broken or not at all.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { it } from 'node:test';
import assert from 'node:assert/strict';
import { forEachBrowser, SITE } from './lib/suite.js';
import { ID, openCalculator } from './lib/calculator.js';
import { startServer } from './lib/server.js';

const GERMAN = 'locale/de/LC_MESSAGES/resonaut.mo';

const CASES = [
    { what: 'a German catalogue that is no catalogue', german: 'not a message catalogue\n' },
    { what: 'a German catalogue that does not arrive', german: null },
];

// A copy of the site whose loader lists German among its catalogues first.
function siteWithGerman(german) {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'resonaut-site-'));
    fs.cpSync(SITE, dir, { recursive: true });
    const loader = path.join(dir, 'loader.js');
    const text = fs.readFileSync(loader, 'utf8');
    const listed = text.replace(/var catalogues = \[([^\]]*)\];/, 'var catalogues = ["de", $1];');
    assert.notEqual(listed, text, 'the loader lists the catalogues as the build wrote them');
    fs.writeFileSync(loader, listed);
    if (german !== null) {
        fs.mkdirSync(path.join(dir, path.dirname(GERMAN)), { recursive: true });
        fs.writeFileSync(path.join(dir, GERMAN), german);
    }
    return dir;
}

forEachBrowser('the catalogue of the reader\'s languages', env => {
    for (const c of CASES) {
        it(`${c.what}: the page is in Russian, the next language`, async () => {
            const dir = siteWithGerman(c.german);
            const server = await startServer(dir);
            const page = await openCalculator(env.browser, server.url, {
                name: env.name,
                preload: () => {
                    Object.defineProperty(navigator, 'languages', { get: () => ['de-DE', 'ru-RU'], configurable: true });
                },
            });
            try {
                assert.ok(server.requests.includes(`/${GERMAN}`), `the German catalogue was asked for: ${server.requests}`);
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
