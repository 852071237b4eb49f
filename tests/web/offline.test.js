// Offline after one visit: the service worker keeps the page's files, so that
// with the server gone the page reloads and calculates; a new build's files
// take the old ones' place.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { it } from 'node:test';
import assert from 'node:assert/strict';
import { forEachBrowser, SITE } from './lib/suite.js';
import { ID, openCalculator } from './lib/calculator.js';
import { startServer } from './lib/server.js';

// The scope of the page's worker once it is active; a failure, not a wait
// without end, when the page registers none.
async function activeWorker(page) {
    const scope = await page.page.waitForFunction(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        return registration?.active ? registration.scope : false;
    }, { timeout: 15000, polling: 200 }).then(h => h.jsonValue()).catch(() => null);
    assert.ok(scope, 'no service worker became active within 15 s of the page\'s load');
    return scope;
}

const RUNS = [
    { title: 'offline after one visit', caption: 'Calculate C' },
    { title: 'offline after one visit, in Russian', caption: 'Рассчитать C', lang: 'ru-RU' },
];

for (const run of RUNS) forEachBrowser(run.title, env => {
    it('with the server stopped the page reloads and calculates, in the language of the visit', async () => {
        // The browser's own context: the one a visitor's worker lives in.
        const page = await env.open({ context: false });
        try {
            const scope = await activeWorker(page);
            assert.equal(scope, env.server.url);
            if (!(await page.page.evaluate(() => !!navigator.serviceWorker.controller))) {
                await page.page.reload({ waitUntil: 'load' });
                await page.waitReady();
            }
            assert.ok(await page.page.evaluate(() => !!navigator.serviceWorker.controller), 'the worker controls the page');
            const served = env.server.requests.length;
            await env.server.stop();
            await page.page.reload({ waitUntil: 'load' });
            await page.waitReady();
            await page.workedExample();
            assert.equal(env.server.requests.length, served);
            // The catalogue is kept with the page.
            assert.equal(await page.page.$eval(`#${ID.calculateC}`, e => e.innerText.trim()), run.caption);
        } finally {
            await page.close();
        }
    });
}, { lang: run.lang });

// A copy of the site, changed afterwards as a new build changes it: a file's
// content and, with it, the name of the worker's store.
function copySite() {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'resonaut-site-'));
    fs.cpSync(SITE, dir, { recursive: true });
    return dir;
}

function rebuild(dir) {
    fs.appendFileSync(path.join(dir, 'style.css'), '\n/* the next build */\n');
    const worker = path.join(dir, 'service_worker.js');
    const text = fs.readFileSync(worker, 'utf8');
    const renamed = text.replace(/const STORE = "resonaut-[^"]*";/, 'const STORE = "resonaut-next-build";');
    assert.notEqual(renamed, text, 'the worker names its store as the build wrote it');
    fs.writeFileSync(worker, renamed);
}

forEachBrowser('a new build', env => {
    it('replaces the kept files: after it the page has the new files, online and offline, and the old store is gone', async () => {
        const dir = copySite();
        const server = await startServer(dir);
        const page = await openCalculator(env.browser, server.url, { name: env.name, context: false });
        try {
            await activeWorker(page);
            const first = await page.page.evaluate(() => caches.keys());
            assert.equal(first.length, 1, `stores: ${first}`);
            rebuild(dir);
            await page.page.reload({ waitUntil: 'load' });
            await page.waitReady();
            await page.page.waitForFunction(async () => {
                const names = await caches.keys();
                return names.length === 1 && names[0] === 'resonaut-next-build';
            }, { timeout: 15000, polling: 200 });
            await server.stop();
            await page.page.reload({ waitUntil: 'load' });
            await page.waitReady();
            const css = await page.page.evaluate(async () => (await fetch('style.css')).text());
            assert.ok(css.includes('the next build'), 'the page still gets the old style.css');
            await page.workedExample();
        } finally {
            await page.close();
            await server.stop();
            fs.rmSync(dir, { recursive: true, force: true });
        }
    });
}, { server: false });
