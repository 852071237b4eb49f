// Debian's Chromium over the DevTools protocol and Debian's Firefox ESR over
// WebDriver BiDi, each with a fresh profile; never a browser of puppeteer's own.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

function onPath(name) {
    for (const dir of (process.env.PATH ?? '').split(path.delimiter)) {
        const file = path.join(dir, name);
        try {
            fs.accessSync(file, fs.constants.X_OK);
            return file;
        } catch {
            // not in this folder
        }
    }
    return null;
}

export function executableOf(name) {
    const file = name === 'chromium' ? process.env.CHROMIUM || onPath('chromium')
                                     : process.env.FIREFOX || onPath('firefox-esr');
    if (!file)
        throw new Error(`${name} not found: install Debian's package or set ${name === 'chromium' ? 'CHROMIUM' : 'FIREFOX'}`);
    return file;
}

// The browsers the tests run in: WEB_BROWSERS="chromium,firefox" by default.
export function browserNames() {
    const names = (process.env.WEB_BROWSERS ?? 'chromium,firefox').split(',').map(s => s.trim()).filter(Boolean);
    for (const name of names)
        if (name !== 'chromium' && name !== 'firefox')
            throw new Error(`unknown browser in WEB_BROWSERS: ${name}`);
    return names;
}

// Launches `name` ("chromium" or "firefox"); `lang` such as "ru-RU" sets the
// browser's preferred languages (and Chromium's interface language).
export async function launch(name, { lang } = {}) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), `resonaut-${name}-`));
    let browser;
    if (name === 'chromium') {
        // headless: true is puppeteer's --headless=new.
        const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking',
                      '--disable-component-update', '--disable-sync'];
        if (process.getuid?.() === 0)
            args.push('--no-sandbox');
        if (lang)
            args.push(`--lang=${lang}`, `--accept-lang=${lang},${lang.split('-')[0]}`);
        browser = await puppeteer.launch({
            browser: 'chrome',
            executablePath: executableOf(name),
            headless: true,
            userDataDir: profile,
            args,
            protocolTimeout: 60000,
        });
    } else {
        const prefs = {};
        if (lang) {
            prefs['intl.accept_languages'] = `${lang}, ${lang.split('-')[0]}`;
            prefs['intl.locale.requested'] = lang;
        }
        browser = await puppeteer.launch({
            browser: 'firefox',
            executablePath: executableOf(name),
            headless: true,
            userDataDir: profile,
            extraPrefsFirefox: prefs,
            protocolTimeout: 60000,
        });
    }
    const close = browser.close.bind(browser);
    browser.close = async () => {
        try {
            await close();
        } finally {
            fs.rmSync(profile, { recursive: true, force: true });
        }
    };
    return browser;
}
