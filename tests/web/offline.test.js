// Offline after one visit: the service worker keeps the page's files, so that
// with the server gone the page reloads and calculates.
import { it } from 'node:test';
import assert from 'node:assert/strict';
import { forEachBrowser } from './lib/suite.js';
import { ID } from './lib/calculator.js';

const RUNS = [
    { title: 'offline after one visit', caption: 'Calculate C' },
    { title: 'offline after one visit, in Russian', caption: 'Рассчитать C', lang: 'ru-RU' },
];

for (const run of RUNS) forEachBrowser(run.title, env => {
    it('with the server stopped the page reloads and calculates, in the language of the visit', async () => {
        // The browser's own context: the one a visitor's worker lives in.
        const page = await env.open({ context: false });
        try {
            const scope = await page.page.evaluate(async () => (await navigator.serviceWorker.ready).scope);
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
            await page.fill(ID.F, '1');
            await page.fill(ID.R, '100');
            await page.click(ID.calculateC);
            assert.equal(await page.text(ID.C), '5400');
            assert.equal(env.server.requests.length, served);
            // The catalogue is kept with the page.
            assert.equal(await page.page.$eval(`#${ID.calculateC}`, e => e.innerText.trim()), run.caption);
        } finally {
            await page.close();
        }
    });
}, { lang: run.lang });
