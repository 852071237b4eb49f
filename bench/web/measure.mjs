// The web page against the plain page, side by side in one browser, in turn,
// each visit in a fresh browser context (an empty cache, no service worker):
//   - what a first visit transfers: every file the server answered, until the
//     network is quiet, each compressed as a server would send it (gzip -9 and
//     brotli at its best); fonts are the system's;
//   - the time from navigation to a working calculator, as the page marks it
//     (data-ready on the root element), and the same on a second visit;
//   - a digit typed into F to the next painted frame: from the key event to a
//     task after the animation frame that follows it, when the frame has been
//     drawn; beside it the time the browser takes to answer the key, which it
//     does once the page has handled it. A Backspace after each digit, not
//     measured, keeps the text short.
// Medians of every run, and of every key of all runs. Usage:
//   node bench/web/measure.mjs SITE_DIR PLAIN_DIR [--runs N] [--keys N]
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
// The browser tests' own pinned puppeteer-core.
const require = createRequire(path.join(root, 'tests/web/package.json'));
const puppeteer = require('puppeteer-core');
const { mimeType } = await import(path.join(root, 'tests/web/lib/server.js'));

function option(name, fallback) {
    const at = process.argv.indexOf(name);
    return at > 0 ? Number(process.argv[at + 1]) : fallback;
}
const [siteDir, plainDir] = process.argv.slice(2, 4).map(dir => path.resolve(dir));
const runs = option('--runs', 7);
const keys = option('--keys', 20);
if (!siteDir || !plainDir)
    throw new Error('usage: measure.mjs SITE_DIR PLAIN_DIR [--runs N] [--keys N]');

const median = values => {
    const sorted = [...values].sort((a, b) => a - b);
    const mid = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

// A static server as a site would have: each file with its validator, so
// that a request the browser's cache or the service worker makes again for a
// file it holds is answered "not modified". Every answer is logged: the file
// and whether its body was sent.
async function startServer(dir) {
    const answers = [];
    const server = http.createServer((req, res) => {
        let pathname = new URL(req.url, 'http://127.0.0.1').pathname;
        if (pathname.endsWith('/'))
            pathname += 'index.html';
        const file = path.join(dir, decodeURIComponent(pathname));
        if (!file.startsWith(dir + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
            answers.push({ pathname, file: null, body: false });
            res.writeHead(404).end();
            return;
        }
        const body = fs.readFileSync(file);
        const tag = '"' + crypto.createHash('sha256').update(body).digest('hex').slice(0, 16) + '"';
        const unchanged = req.headers['if-none-match'] === tag;
        answers.push({ pathname, file, body: !unchanged });
        if (unchanged) {
            res.writeHead(304, { ETag: tag, 'Cache-Control': 'no-cache' }).end();
            return;
        }
        res.writeHead(200, { 'Content-Type': mimeType(file), ETag: tag, 'Cache-Control': 'no-cache' }).end(body);
    });
    await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
    return {
        url: `http://127.0.0.1:${server.address().port}/`,
        requests: answers,
        stop: () => new Promise(resolve => server.close(resolve)),
    };
}

// Compressed sizes of the bodies sent, each as a server would compress it;
// beside them the same files counted once, whatever asked for them.
const compressedCache = new Map();
function sizeOf(file) {
    if (!compressedCache.has(file)) {
        const body = fs.readFileSync(file);
        compressedCache.set(file, {
            raw: body.length,
            gzip: zlib.gzipSync(body, { level: 9 }).length,
            brotli: zlib.brotliCompressSync(body, {
                params: { [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
                          [zlib.constants.BROTLI_PARAM_SIZE_HINT]: body.length },
            }).length,
        });
    }
    return compressedCache.get(file);
}
function served(answers) {
    const sum = files => files.reduce((total, file) => {
        const size = sizeOf(file);
        return { raw: total.raw + size.raw, gzip: total.gzip + size.gzip, brotli: total.brotli + size.brotli };
    }, { raw: 0, gzip: 0, brotli: 0 });
    const bodies = answers.filter(a => a.body).map(a => a.file);
    return {
        ...sum(bodies),
        once: sum([...new Set(answers.filter(a => a.file).map(a => a.file))]),
        requests: answers.map(a => a.pathname + (a.file ? (a.body ? '' : ' (304)') : ' (404)')),
    };
}

// Runs in every document before its own scripts: the moment the page says it
// works, and the probe for a key's frame.
function probe() {
    const bench = (window.__bench = { readyAt: null, armed: false, latency: null, compiled: null, started: null, shownAt: null });
    // Where a page's start goes: the core compiled, and its start() begun.
    for (const name of ['instantiateStreaming', 'instantiate']) {
        const original = WebAssembly[name];
        WebAssembly[name] = function (...args) {
            const result = original.apply(this, args);
            result.then(() => { bench.compiled ??= performance.now(); }, () => {});
            return result;
        };
    }
    let create;
    Object.defineProperty(window, 'createResonaut', {
        configurable: true,
        get: () => create,
        set: made => {
            create = async (...args) => {
                const module = await made(...args);
                const start = module.start;
                module.start = (...startArgs) => {
                    bench.started = performance.now();
                    return start.apply(module, startArgs);
                };
                return module;
            };
        },
    });
    new MutationObserver(() => {
        if (bench.readyAt === null && document.documentElement?.dataset.ready === '1') {
            bench.readyAt = performance.now();
            requestAnimationFrame(() => {
                const channel = new MessageChannel();
                channel.port1.onmessage = () => { bench.shownAt = performance.now(); };
                channel.port2.postMessage(0);
            });
        }
    }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-ready'] });
    // Capturing on the window, before any of the page's own listeners.
    window.addEventListener('keydown', event => {
        if (!bench.armed)
            return;
        bench.armed = false;
        const pressed = event.timeStamp;
        requestAnimationFrame(() => {
            // A task queued in the frame runs once the frame is drawn.
            const channel = new MessageChannel();
            channel.port1.onmessage = () => {
                bench.latency = performance.now() - pressed;
            };
            channel.port2.postMessage(0);
        });
    }, true);
}

async function quiet(requests, ms = 800, limit = 15000) {
    const start = Date.now();
    let count = requests.length, since = Date.now();
    while (Date.now() - start < limit) {
        await new Promise(resolve => setTimeout(resolve, 100));
        if (requests.length !== count) {
            count = requests.length;
            since = Date.now();
        } else if (Date.now() - since >= ms) {
            return;
        }
    }
}

// A key down and up; returns how long the key down took to be answered: the
// browser answers once the page has handled it.
async function press(cdp, key, code, keyCode, text) {
    const common = { key, code, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode };
    const sent = performance.now();
    await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', ...common, ...(text ? { text, unmodifiedText: text } : {}) });
    const handled = performance.now() - sent;
    await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', ...common });
    return handled;
}

async function visit(browser, target) {
    const context = await browser.createBrowserContext();
    try {
        const page = await context.newPage();
        await page.setViewport({ width: 800, height: 600 });
        await page.evaluateOnNewDocument(probe);
        const cdp = await page.createCDPSession();
        const first = target.server.requests.length;
        await page.goto(target.server.url, { waitUntil: 'load' });
        await page.waitForFunction(() => window.__bench.shownAt !== null, { timeout: 30000 });
        const { readyAt: ready, compiled, started, shownAt: shown } = await page.evaluate(() => window.__bench);
        const parsed = await page.evaluate(() => performance.getEntriesByType('navigation')[0].domContentLoadedEventStart);
        await quiet(target.server.requests);
        const transfer = served(target.server.requests.slice(first));

        await page.focus('#edF');
        const latencies = [], handled = [];
        for (let i = 0; i < keys; ++i) {
            await page.evaluate(() => {
                window.__bench.latency = null;
                window.__bench.armed = true;
            });
            // The key comes at a different moment of the frame each time, the
            // same moments for both pages, as a typist's keys come.
            await new Promise(resolve => setTimeout(resolve, (i * 7) % 17));
            handled.push(await press(cdp, '1', 'Digit1', 49, '1'));
            await page.waitForFunction(() => window.__bench.latency !== null, { polling: 'raf', timeout: 10000 });
            latencies.push(await page.evaluate(() => window.__bench.latency));
            const typed = await page.$eval('#edF', field => field.value);
            if (typed !== '1')
                throw new Error(`${target.name}: F holds "${typed}" after the digit, not "1"`);
            await press(cdp, 'Backspace', 'Backspace', 8);
            // Two frames for the Backspace to be drawn before the next digit.
            await page.evaluate(() => new Promise(resolve => requestAnimationFrame(() => requestAnimationFrame(resolve))));
        }

        // A second visit: the files from the cache or the service worker.
        await page.reload({ waitUntil: 'load' });
        await page.waitForFunction(() => window.__bench.readyAt !== null, { timeout: 30000 });
        const again = await page.evaluate(() => window.__bench.readyAt);
        return { ready, parsed, compiled, started, shown, again, transfer, keys: latencies, handled };
    } finally {
        await context.close();
    }
}

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'resonaut-bench-'));
const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
              '--disable-sync'];
if (process.getuid?.() === 0)
    args.push('--no-sandbox');

const servers = [await startServer(siteDir), await startServer(plainDir)];
const targets = [
    { name: 'page', server: servers[0], results: [] },
    { name: 'plain', server: servers[1], results: [] },
];
const browser = await puppeteer.launch({
    browser: 'chrome',
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,  // --headless=new
    userDataDir: profile,
    args,
    protocolTimeout: 120000,
});
try {
    // One visit of each unmeasured, so that the browser's own start-up counts
    // for neither.
    for (const target of targets)
        await visit(browser, target);
    for (let run = 0; run < runs; ++run) {
        const order = run % 2 ? [...targets].reverse() : targets;
        for (const target of order)
            target.results.push(await visit(browser, target));
    }
} finally {
    await browser.close();
    for (const server of servers)
        await server.stop();
    fs.rmSync(profile, { recursive: true, force: true });
}

const [page, plain] = targets;
const kib = bytes => (bytes / 1024).toFixed(1);
// The keys of every run together.
const of = (target, field) => field === 'keys' || field === 'handled' ? median(target.results.flatMap(r => r[field]))
                                                                     : median(target.results.map(r => r[field]));
const transferOf = target => target.results[target.results.length - 1].transfer;
const rows = [
    ['first visit, gzip -9 (KiB)', kib(transferOf(page).gzip), kib(transferOf(plain).gzip), '', 'page <= 300 KiB',
     transferOf(page).gzip <= 300 * 1024],
    ['first visit, brotli (KiB)', kib(transferOf(page).brotli), kib(transferOf(plain).brotli), '', 'page <= 300 KiB',
     transferOf(page).brotli <= 300 * 1024],
    ['  each file once, gzip -9', kib(transferOf(page).once.gzip), kib(transferOf(plain).once.gzip), '', '', null],
    ['  uncompressed', kib(transferOf(page).raw), kib(transferOf(plain).raw), '', '', null],
    ['navigation to working (ms)', of(page, 'ready').toFixed(1), of(plain, 'ready').toFixed(1),
     (of(page, 'ready') / of(plain, 'ready')).toFixed(2), '<= 1.5x', of(page, 'ready') <= 1.5 * of(plain, 'ready')],
    ['  HTML and scripts done, at', of(page, 'parsed').toFixed(1), of(plain, 'parsed').toFixed(1), '', '', null],
    ['  core compiled, at', page.results[0].compiled === null ? '' : of(page, 'compiled').toFixed(1), '', '', '', null],
    ['  start() called, at', page.results[0].started === null ? '' : of(page, 'started').toFixed(1), '', '', '', null],
    ['  its first frame drawn, at', of(page, 'shown').toFixed(1), of(plain, 'shown').toFixed(1),
     (of(page, 'shown') / of(plain, 'shown')).toFixed(2), '', null],
    ['second visit to working (ms)', of(page, 'again').toFixed(1), of(plain, 'again').toFixed(1),
     (of(page, 'again') / of(plain, 'again')).toFixed(2), '', null],
    ['key to next frame (ms)', of(page, 'keys').toFixed(2), of(plain, 'keys').toFixed(2),
     (of(page, 'keys') / of(plain, 'keys')).toFixed(2), '<= 1.1x', of(page, 'keys') <= 1.1 * of(plain, 'keys')],
    ['  the key handled (ms)', of(page, 'handled').toFixed(2), of(plain, 'handled').toFixed(2),
     (of(page, 'handled') / of(plain, 'handled')).toFixed(2), '', null],
];
console.log(`Chromium, ${runs} runs of each page in turn, ${keys} keys a run; medians of the runs, of all keys for a key`);
for (const target of targets)
    console.log(`${target.name}, first visit: ${transferOf(target).requests.length} requests: ${transferOf(target).requests.join(', ')}`);
const header = ['', 'page', 'plain', 'ratio', 'goal', 'met'];
const table = [header, ...rows.map(r => [...r.slice(0, 5), r[5] === null ? '' : r[5] ? 'yes' : 'NO'])];
const widths = header.map((_, i) => Math.max(...table.map(r => String(r[i]).length)));
for (const row of table)
    console.log(row.map((cell, i) => String(cell).padEnd(widths[i])).join('  ').trimEnd());
if (process.env.BENCH_WEB_JSON)
    fs.writeFileSync(process.env.BENCH_WEB_JSON, JSON.stringify(targets.map(t => ({ name: t.name, results: t.results })), null, 1));
