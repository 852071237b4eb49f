// One suite per browser: a server over the built site and a browser for the
// suite's tests, each test with a page of its own.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, before, after } from 'node:test';
import { browserNames, launch } from './browsers.js';
import { startServer } from './server.js';
import { openCalculator } from './calculator.js';

const here = path.dirname(fileURLToPath(import.meta.url));
export const ROOT = path.resolve(here, '../../..');
export const SITE = process.env.RESONAUT_SITE || path.join(ROOT, 'build-web', 'site');

export function checkSite() {
    if (!fs.existsSync(path.join(SITE, 'index.html')))
        throw new Error(`no site at ${SITE}: run scripts/build-web first (or set RESONAUT_SITE)`);
}

// forEachBrowser(title, body, options): runs `body(env)` inside a describe for
// each browser of WEB_BROWSERS. options.only = 'chromium' with options.why
// keeps a suite to the browser that can run it; options.lang sets the
// browser's language; options.server = false leaves the server to the suite.
export function forEachBrowser(title, body, options = {}) {
    for (const name of browserNames()) {
        const skip = options.only && options.only !== name ? `${options.only} only: ${options.why}` : false;
        describe(`${title} [${name}]`, { skip }, () => {
            const env = { name, browser: null, server: null };
            before(async () => {
                checkSite();
                if (options.server !== false)
                    env.server = await startServer(SITE);
                env.browser = await launch(name, { lang: options.lang });
            });
            after(async () => {
                await env.browser?.close();
                await env.server?.stop();
            });
            // A fresh page (in a fresh context where the browser allows it)
            // with the calculator working.
            env.open = (openOptions = {}) => openCalculator(env.browser, env.server.url, { name, ...openOptions });
            body(env);
        });
    }
}
