// The calculator's page as a user meets it: controls found by the window
// description's object names (the elements' ids) or by ARIA role and name,
// typing and clicks through the browser's own input pipeline.
import assert from 'node:assert/strict';

// The window description's object names.
export const ID = {
    F: 'edF', R: 'edR', C: 'edC', calculateC: 'Button1', calculateR: 'bnnCalcR', type1: 'RadioButton1',
    type2: 'RadioButton2', voltage: 'seV', link: 'Label9', type1Picture: 'Image1', type2Picture: 'Image2',
};

// The window's result colour: 0xBBFFA4 as the description writes it (blue, green, red).
export const RESULT_GREEN = 'rgb(164, 255, 187)';
export const FIELD_WHITE = 'rgb(255, 255, 255)';

const READY_TIMEOUT = 30000;

// In the page: the text field of a control (the spin edit's is inside it).
const pageHelpers = () => {
    if (window.__resonautTest)
        return;
    const inputOf = id => {
        const el = document.getElementById(id);
        if (!el)
            return null;
        if (el.matches('input, textarea, [contenteditable]'))
            return el;
        return el.querySelector('input, textarea, [role="spinbutton"], [role="textbox"]') ?? el;
    };
    const shown = el => {
        if (!el || !el.isConnected)
            return false;
        if (el.checkVisibility && !el.checkVisibility({ checkOpacity: true, checkVisibilityCSS: true }))
            return false;
        const r = el.getBoundingClientRect();
        return r.width > 2 && r.height > 2;
    };
    const inLiveRegion = el => !!el.closest('[aria-live], [role="status"], [role="log"], [role="alert"]');
    // What a control's description says: aria-description, aria-describedby, or the title.
    const describedText = el => {
        const parts = [];
        if (el.getAttribute('aria-description'))
            parts.push(el.getAttribute('aria-description'));
        for (const ref of (el.getAttribute('aria-describedby') ?? '').split(/\s+/).filter(Boolean)) {
            const target = document.getElementById(ref);
            if (target)
                parts.push(target.textContent);
        }
        if (!parts.length && el.title)
            parts.push(el.title);
        return parts.join(' ');
    };
    // Visible elements outside the live region whose text holds `text`, innermost first.
    const shownWithText = text => {
        const found = [];
        for (const el of document.body.querySelectorAll('*')) {
            if (inLiveRegion(el) || el.matches('script, style, title'))
                continue;
            // innerText leaves out what is hidden (the descriptions' holder).
            const words = typeof el.innerText === 'string' ? el.innerText : el.textContent ?? '';
            if (words.includes(text) && shown(el))
                found.push(el);
        }
        return found.filter(el => !found.some(other => other !== el && el.contains(other)));
    };
    const dialogs = () => [...document.querySelectorAll('[role="alertdialog"], [role="dialog"], dialog')].filter(shown);
    const violations = window.__resonautViolations ?? [];
    window.__resonautTest = { inputOf, shown, describedText, shownWithText, dialogs, violations, inLiveRegion };
};

// Listens, from before the page's first script, for what the policy refuses.
const listenForViolations = () => {
    window.__resonautViolations = [];
    document.addEventListener('securitypolicyviolation', e => {
        window.__resonautViolations.push(`${e.violatedDirective} ${e.blockedURI} ${e.sourceFile}:${e.lineNumber}`);
    }, true);
};

export class Calculator {
    constructor(page, { name, context, errors, requests, consoleLines }) {
        this.page = page;
        this.browserName = name;
        this.context = context;
        this.errors = errors;
        this.requests = requests;
        this.consoleLines = consoleLines;
    }

    async evaluate(fn, ...args) {
        await this.page.evaluate(pageHelpers);
        return this.page.evaluate(fn, ...args);
    }

    async waitReady(timeout = READY_TIMEOUT) {
        try {
            await this.page.waitForFunction(() => document.documentElement.dataset.ready === '1', { timeout });
        } catch (error) {
            const why = await this.page.evaluate(() => {
                const p = document.getElementById('unsupported');
                return p && !p.hidden ? `#unsupported shown: ${p.textContent}` : '';
            }).catch(() => '');
            throw new Error(`the calculator did not become ready (${why || error.message}); errors: ${this.errors.join(' | ')}`);
        }
        await this.page.evaluate(pageHelpers);
    }

    // The text field of a control.
    async input(id) {
        await this.page.evaluate(pageHelpers);
        const handle = await this.page.evaluateHandle(i => window.__resonautTest.inputOf(i), id);
        const el = handle.asElement();
        assert.ok(el, `no element with id ${id}`);
        return el;
    }

    async element(id) {
        const el = await this.page.$(`#${id}`);
        assert.ok(el, `no element with id ${id}`);
        return el;
    }

    async text(id) {
        const el = await this.input(id);
        return el.evaluate(e => ('value' in e && typeof e.value === 'string' ? e.value : e.textContent));
    }

    async texts() {
        return { F: await this.text(ID.F), R: await this.text(ID.R), C: await this.text(ID.C) };
    }

    async focus(id) {
        const el = await this.input(id);
        await el.click();
    }

    // Types into a field through the keyboard, after a click into it.
    async type(id, keys) {
        await this.focus(id);
        await this.page.keyboard.type(keys);
    }

    // Replaces a field's whole text by typing: select all, then the keys (a
    // Backspace for an empty text).
    async fill(id, keys) {
        const el = await this.input(id);
        await el.click();
        await el.evaluate(e => e.select?.());
        if (keys === '')
            await this.page.keyboard.press('Backspace');
        else
            await this.page.keyboard.type(keys);
        assert.equal(await this.text(id), keys, `${id} after typing ${JSON.stringify(keys)}`);
    }

    async press(key) {
        await this.page.keyboard.press(key);
    }

    async click(id) {
        const el = await this.element(id);
        await el.click();
    }

    async background(id) {
        const el = await this.input(id);
        return el.evaluate(e => getComputedStyle(e).backgroundColor);
    }

    // Which of F, R and C have the result colour.
    async highlighted() {
        const lit = [];
        for (const field of ['F', 'R', 'C'])
            if ((await this.background(ID[field])) === RESULT_GREEN)
                lit.push(field);
        return lit.join('');
    }

    async checked(id) {
        const el = await this.element(id);
        return el.evaluate(e => {
            const input = e.matches('input') ? e : e.querySelector('input[type="radio"]');
            if (input)
                return input.checked;
            return e.getAttribute('aria-checked') === 'true';
        });
    }

    async shown(id) {
        await this.page.evaluate(pageHelpers);
        return this.page.evaluate(i => window.__resonautTest.shown(document.getElementById(i)), id);
    }

    async description(id) {
        const el = await this.input(id);
        await this.page.evaluate(pageHelpers);
        return el.evaluate(e => window.__resonautTest.describedText(e));
    }

    // The texts of the visible elements (outside the live region) that hold `text`.
    async shownWithText(text) {
        await this.page.evaluate(pageHelpers);
        return this.page.evaluate(t => window.__resonautTest.shownWithText(t).map(e => (e.innerText ?? e.textContent).trim()), text);
    }

    async shownBoxesWithText(text) {
        await this.page.evaluate(pageHelpers);
        return this.page.evaluate(t => window.__resonautTest.shownWithText(t).map(e => {
            const r = e.getBoundingClientRect();
            return { x: r.x, y: r.y, width: r.width, height: r.height, id: e.id, text: (e.innerText ?? e.textContent).trim() };
        }), text);
    }

    // What the polite live region holds now.
    async liveText() {
        return this.page.evaluate(() => [...document.querySelectorAll('[aria-live]')]
            .filter(e => e.getAttribute('aria-live') !== 'off').map(e => e.textContent.trim()).join('\n'));
    }

    // The dialogs up now: their texts and buttons.
    async dialogs() {
        await this.page.evaluate(pageHelpers);
        return this.page.evaluate(() => window.__resonautTest.dialogs().map(d => ({
            role: d.getAttribute('role') ?? (d.matches('dialog') ? 'dialog' : ''),
            text: d.innerText,
            buttons: [...d.querySelectorAll('button, [role="button"]')].map(b => b.textContent.trim()),
            focusInside: d.contains(document.activeElement),
        })));
    }

    // The first worked example: F 1 and R 100, Calculate C gives 5400.
    async workedExample() {
        await this.fill(ID.F, '1');
        await this.fill(ID.R, '100');
        await this.click(ID.calculateC);
        assert.equal(await this.text(ID.C), '5400');
    }

    // Waits for the refused key's word: beside its control and in sight.
    async waitWord(text) {
        await this.page.evaluate(pageHelpers);
        await this.page.waitForFunction(t => {
            const hint = document.getElementById('KeyHint');
            return hint && hint.textContent === t && window.__resonautTest.shown(hint);
        }, { timeout: 5000 }, text).catch(async () => {
            const shown = await this.page.$eval('#KeyHint', e => e.textContent).catch(() => '(no #KeyHint)');
            assert.fail(`the word ${JSON.stringify(text)} is not shown; #KeyHint holds ${JSON.stringify(shown)}`);
        });
    }

    async waitDialog(timeout = 10000) {
        await this.page.evaluate(pageHelpers);
        await this.page.waitForFunction(() => window.__resonautTest.dialogs().length > 0, { timeout });
        const [dialog] = await this.dialogs();
        return dialog;
    }

    async waitNoDialog(timeout = 10000) {
        await this.page.evaluate(pageHelpers);
        await this.page.waitForFunction(() => window.__resonautTest.dialogs().length === 0, { timeout });
    }

    // Answers the dialog up by its button (by mouse).
    async answer(caption) {
        const handle = await this.page.evaluateHandle(c => {
            const [d] = window.__resonautTest.dialogs();
            return d && [...d.querySelectorAll('button, [role="button"]')].find(b => b.textContent.trim().replace(/^&/, '') === c);
        }, caption);
        const button = handle.asElement();
        assert.ok(button, `no "${caption}" button in a dialog`);
        await button.click();
    }

    async violations() {
        return this.page.evaluate(() => window.__resonautViolations ?? ['the listener did not run']);
    }

    async close() {
        if (this.context)
            await this.context.close();
        else
            await this.page.close();
    }
}

// Opens the calculator in a fresh page; `viewport` for the screen,
// `permissions` granted to the site (Chromium), `context: false` to share the
// browser's default context (for the service worker's tests), `preload` a
// function run in the page before its own scripts, `ready: false` not to wait
// for the calculator.
export async function openCalculator(browser, url, options = {}) {
    const { name, viewport = { width: 1280, height: 800 }, permissions, context: own = true, preload, ready = true } = options;
    const context = own ? await browser.createBrowserContext() : null;
    const page = context ? await context.newPage() : await browser.newPage();
    if (permissions && context)
        await context.overridePermissions(new URL(url).origin, permissions);
    const errors = [];
    const requests = [];
    const consoleLines = [];
    page.on('pageerror', e => errors.push(String(e?.message ?? e)));
    page.on('console', m => {
        consoleLines.push(`${m.type()}: ${m.text()}`);
        if (m.type() === 'error')
            errors.push(`console: ${m.text()}`);
    });
    page.on('request', r => requests.push(r.url()));
    await page.evaluateOnNewDocument(listenForViolations);
    if (preload)
        await page.evaluateOnNewDocument(preload);
    await page.setViewport(viewport);
    const calculator = new Calculator(page, { name, context, errors, requests, consoleLines });
    await page.goto(url, { waitUntil: 'load' });
    if (ready)
        await calculator.waitReady();
    return calculator;
}
