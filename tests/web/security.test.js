// The page's policy and its reach: the Content-Security-Policy as written,
// nothing it refuses through a whole session, no request to any other host,
// the link to the website in a new tab without an opener, and the address
// never read as markup.
import { it } from 'node:test';
import assert from 'node:assert/strict';
import { forEachBrowser } from './lib/suite.js';
import { ID } from './lib/calculator.js';

const POLICY = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self'; "
    + "connect-src 'self'; worker-src 'self'; manifest-src 'self'; object-src 'none'; base-uri 'none'; form-action 'none'";

// Most of what the page does: typing, both calculations, a type change, the
// spin edit, the timing, a refused key, a dialog.
async function session(page) {
    await page.fill(ID.F, '1');
    await page.fill(ID.R, '100');
    await page.click(ID.calculateC);
    await (await page.input(ID.C)).hover();
    await page.click(ID.type2);
    await page.fill(ID.voltage, '12');
    await page.press('ArrowUp');
    await (await page.element(ID.type2Picture)).hover();
    await page.type(ID.R, 'k');
    await page.fill(ID.C, '5400');
    await page.click(ID.calculateR);
    await page.fill(ID.C, '0');
    await page.click(ID.calculateR);
    await page.waitDialog();
    await page.answer('OK');
    await page.waitNoDialog();
    await page.page.mouse.move(1200, 780);
    await new Promise(resolve => setTimeout(resolve, 500));
}

forEachBrowser('policy and reach', env => {
    it('the page carries the policy, and nothing is refused by it through a session', async () => {
        const page = await env.open();
        try {
            const policy = await page.page.$eval('meta[http-equiv="Content-Security-Policy"]', m => m.content);
            assert.equal(policy, POLICY);
            await session(page);
            assert.deepEqual(await page.violations(), []);
            const refused = page.consoleLines.filter(l => /Content.Security.Policy/i.test(l));
            assert.deepEqual(refused, []);
            assert.deepEqual(page.errors, []);
            assert.equal(await page.page.$eval('#unsupported', p => p.hidden), true);
        } finally {
            await page.close();
        }
    });

    it('no request goes to any other host', async () => {
        const page = await env.open();
        try {
            await session(page);
            const elsewhere = page.requests.filter(url => !url.startsWith(env.server.origin + '/') && !/^(data|blob):/.test(url));
            assert.deepEqual(elsewhere, []);
            assert.ok(page.requests.some(url => url.endsWith('.wasm')), 'the WebAssembly came from the site');
        } finally {
            await page.close();
        }
    });

    it('the link opens the website it shows in a new tab, without an opener', async () => {
        const page = await env.open();
        try {
            const link = await page.page.$eval(`#${ID.link}`, a => {
                const anchor = a.matches('a') ? a : a.querySelector('a');
                return { text: a.innerText.trim(), href: anchor?.href, target: anchor?.target, rel: anchor?.rel };
            });
            const shown = link.text.replace(/^Visit site: /, '');
            assert.match(shown, /^https:\/\//);
            assert.equal(new URL(link.href).href, new URL(shown).href);
            assert.equal(link.target, '_blank');
            assert.ok(link.rel.split(/\s+/).includes('noopener'), `rel="${link.rel}"`);
        } finally {
            await page.close();
        }
    });

    it('the address is never read as markup', async () => {
        const page = await env.open();
        try {
            const url = `${env.server.url}?<img id="fromQuery" src="x">#<b id="fromHash">1</b>`;
            await page.page.goto(url, { waitUntil: 'load' });
            await page.waitReady();
            assert.equal(await page.page.$('#fromQuery'), null);
            assert.equal(await page.page.$('#fromHash'), null);
            await page.workedExample();
        } finally {
            await page.close();
        }
    });
});

forEachBrowser('a browser without WebAssembly exceptions', env => {
    it('gets the plain sentence, and the core is not fetched', async () => {
        // The browser's own check refuses the module that throws and catches.
        const page = await env.open({
            ready: false,
            preload: () => {
                const validate = WebAssembly.validate;
                WebAssembly.validate = bytes => validate(bytes) && !new Uint8Array(bytes).includes(0x08);
            },
        });
        try {
            await page.page.waitForFunction(() => !document.getElementById('unsupported').hidden, { timeout: 10000 });
            const sentence = await page.page.$eval('#unsupported', p => p.innerText.trim());
            assert.match(sentence, /WebAssembly exception handling/);
            // In every language the site holds, the core that would choose one being what cannot run.
            assert.equal(await page.page.$eval('#unsupported [lang="ru"]', p => p.textContent),
                'Этот браузер не может запустить калькулятор: в нём нет обработки исключений WebAssembly. ' +
                'Она есть в свежих версиях Chromium, Chrome, Edge, Firefox и Safari.');
            assert.equal(await page.page.$eval('#calculator', m => m.children.length), 0);
            assert.equal(await page.page.evaluate(() => document.documentElement.dataset.ready), undefined);
            assert.deepEqual(page.requests.filter(url => url.endsWith('.wasm')), []);
        } finally {
            await page.close();
        }
    });
});
