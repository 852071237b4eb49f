// The value fields' key filter on the page, through the browser's own key
// events: what gets in, the word beside the field on a refused key or
// shortcut, an input method's text, and a paste that goes in unchanged and is
// reported by the calculation.
import { it } from 'node:test';
import assert from 'node:assert/strict';
import { forEachBrowser } from './lib/suite.js';
import { ID } from './lib/calculator.js';
import { pasteByKeyboard, readClipboard, writeClipboard } from './lib/clipboard.js';
import { keyFilterCases } from './lib/key_filter_cases.js';

async function wordShown(page) {
    return page.page.evaluate(() => {
        const hint = document.getElementById('KeyHint');
        return !!hint && window.__resonautTest.shown(hint) && hint.textContent !== '';
    });
}

// The cases every window types (tests/data/key_filter_cases.txt, under ".")
// that the browser's keyboard types as characters: Backspace, Enter, Escape
// and the Ctrl shortcuts are keys, pressed by the tests of their own below.
const TYPED = keyFilterCases().filter(c => !/[\x00-\x1f\x7f]/.test(c.before + c.typed));

const REFUSED = [
    { field: 'R', typed: '4k', left: '4', word: 'kΩ: digits and one decimal point only (4k7 is 4.7)' },
    { field: 'F', typed: '1e', left: '1', word: 'kHz: digits and one decimal point only (2 Hz is 0.002)' },
    { field: 'C', typed: '-', left: '', word: 'pF: digits and one decimal point only (4n7 is 4700)' },
    { field: 'R', typed: '1.5.', left: '1.5', word: 'kΩ: digits and one decimal point only (4k7 is 4.7)' },
];

const SHORTCUTS = [
    { key: 'V', word: 'Ctrl+V: paste with Shift+Insert here' },
    { key: 'C', word: 'Ctrl+C: copy with Ctrl+Insert here' },
    { key: 'X', word: 'Ctrl+X: cut with Shift+Delete here' },
    { key: 'Z', word: 'Ctrl+Z: use Undo in the field\'s menu here' },
];

forEachBrowser('key filter', env => {
    it('typed keys: digits and one decimal point get in, each separator key writes the point', async () => {
        const page = await env.open();
        try {
            // Into each field: a key handler bound to the wrong field would filter against the wrong text.
            for (const row of TYPED) {
                for (const field of ['F', 'R', 'C']) {
                    await page.fill(ID[field], '');
                    await page.type(ID[field], row.before);
                    if (row.selected)
                        await (await page.input(ID[field])).evaluate(e => e.select());
                    await page.page.keyboard.type(row.typed);
                    assert.equal(await page.text(ID[field]), row.after,
                        `${row.name}: ${row.before} then ${row.typed} typed into ${field}`);
                }
            }
        } finally {
            await page.close();
        }
    });

    it('a refused key withdraws no result; a separator key, even refused, and a digit withdraw it', async () => {
        const page = await env.open();
        try {
            await page.fill(ID.F, '1.5');
            await page.fill(ID.R, '100');
            await page.click(ID.calculateC);
            assert.equal(await page.highlighted(), 'C');
            await page.type(ID.F, '');
            await page.press('End');
            await page.page.keyboard.type('x');
            assert.equal(await page.highlighted(), 'C');
            await page.page.keyboard.type('.');
            assert.equal(await page.text(ID.F), '1.5');
            assert.equal(await page.highlighted(), '');
        } finally {
            await page.close();
        }
    });

    for (const row of REFUSED) {
        it(`a refused key is explained beside the field: ${row.typed} into ${row.field}`, async () => {
            const page = await env.open();
            try {
                await page.type(ID[row.field], row.typed);
                assert.equal(await page.text(ID[row.field]), row.left);
                await page.waitWord(row.word);
                assert.ok((await page.liveText()).includes(row.word), 'the word is said in the live region');
                await page.page.keyboard.type('7');
                assert.equal(await page.text(ID[row.field]), row.left + '7');
                assert.ok(await wordShown(page), 'the word closed at the next digit');
                await page.press('Escape');
                assert.equal(await wordShown(page), false, 'Escape closes the word');
            } finally {
                await page.close();
            }
        });
    }

    for (const row of SHORTCUTS) {
        it(`Ctrl+${row.key} does nothing in a value field and says so`, async () => {
            const page = await env.open();
            try {
                await writeClipboard(page, '99');
                await page.fill(ID.F, '12');
                await (await page.input(ID.F)).evaluate(e => e.select());
                await page.page.keyboard.down('Control');
                await page.page.keyboard.press(row.key);
                await page.page.keyboard.up('Control');
                assert.equal(await page.text(ID.F), '12');
                await page.waitWord(row.word);
                assert.equal(await readClipboard(page), '99', 'nothing copied or cut');
            } finally {
                await page.close();
            }
        });
    }

    it('the word goes when another window takes the focus, and does not come back with it', async () => {
        const page = await env.open();
        // Well inside the word's own 4 seconds.
        const gone = () => page.page.waitForFunction(() => {
            const hint = document.getElementById('KeyHint');
            return !hint || !window.__resonautTest.shown(hint);
        }, { timeout: 1000 });
        try {
            await page.focus(ID.R);
            await page.page.keyboard.type('k');
            await page.waitWord('kΩ: digits and one decimal point only (4k7 is 4.7)');
            const other = await (page.context ?? page.page.browser()).newPage();
            try {
                await other.goto('data:text/html;charset=utf-8,<input id="t">');
                await other.bringToFront();
                await other.focus('#t');
                await page.page.waitForFunction(() => !document.hasFocus(), { timeout: 5000 });
                await gone();
            } finally {
                await other.close();
            }
            await page.page.bringToFront();
            await page.focus(ID.R);
            await gone();
        } finally {
            await page.close();
        }
    });

    it('Shift+Insert pastes unchanged, Ctrl+Insert copies, past the key filter; the calculation reports what it cannot read, and the page goes on', async () => {
        const page = await env.open();
        try {
            await page.fill(ID.R, '100');
            await writeClipboard(page, 'a1,2.3b');
            await page.focus(ID.F);
            await pasteByKeyboard(page);
            assert.equal(await page.text(ID.F), 'a1,2.3b');
            await page.page.keyboard.type('.');  // the text holds the separator already
            assert.equal(await page.text(ID.F), 'a1,2.3b');

            await page.click(ID.calculateC);
            const dialog = await page.waitDialog();
            assert.match(dialog.text, /^"a1,2\.3b" is an invalid float\./m);
            await page.answer('OK');
            await page.waitNoDialog();
            assert.equal(await page.text(ID.C), '');
            assert.equal(await page.text(ID.F), 'a1,2.3b');

            await page.fill(ID.F, '1');
            await page.click(ID.calculateC);
            assert.equal(await page.text(ID.C), '5400');
            await (await page.input(ID.C)).evaluate(e => e.select());
            await page.page.keyboard.down('Control');
            await page.page.keyboard.press('Insert');
            await page.page.keyboard.up('Control');
            assert.equal(await readClipboard(page), '5400');
        } finally {
            await page.close();
        }
    });

    it('a text with markup pasted into a field is read as text, in the field and in the dialog', async () => {
        const page = await env.open();
        try {
            const text = '<img src="x" id="injected"><b>1</b>';
            await page.fill(ID.R, '100');
            await writeClipboard(page, text);
            await page.focus(ID.F);
            await pasteByKeyboard(page);
            assert.equal(await page.text(ID.F), text);
            await page.click(ID.calculateC);
            const dialog = await page.waitDialog();
            assert.ok(dialog.text.includes(`"${text}" is an invalid float.`), dialog.text);
            assert.equal(await page.page.$('#injected'), null);
            assert.equal(await page.page.$$eval('#ErrorDialog b, #ErrorDialog img', list => list.length), 0);
            await page.answer('OK');
        } finally {
            await page.close();
        }
    });
});

forEachBrowser('input method', env => {
    // Input.insertText is what an input method commits; Firefox's driver has no such command.
    it('an input method\'s text meets the key filter character by character', async () => {
        const page = await env.open();
        try {
            const cdp = await page.page.createCDPSession();
            await page.focus(ID.R);
            await cdp.send('Input.insertText', { text: '1é2' });
            assert.equal(await page.text(ID.R), '12');
            await cdp.send('Input.insertText', { text: '.' });
            assert.equal(await page.text(ID.R), '12.');
            await page.focus(ID.F);
            await cdp.send('Input.imeSetComposition', { text: 'ж', selectionStart: 1, selectionEnd: 1 });
            await cdp.send('Input.insertText', { text: 'ж' });
            assert.equal(await page.text(ID.F), '');
            await cdp.send('Input.imeSetComposition', { text: '5', selectionStart: 1, selectionEnd: 1 });
            await cdp.send('Input.insertText', { text: '5' });
            assert.equal(await page.text(ID.F), '5');
            await cdp.detach();
        } finally {
            await page.close();
        }
    });
}, { only: 'chromium', why: 'an input method\'s text is sent with the DevTools protocol\'s Input.insertText, which WebDriver BiDi lacks' });

forEachBrowser('a drop', env => {
    it('a dropped text goes in unchanged, and the calculation reports what it cannot read', async () => {
        const page = await env.open();
        try {
            await page.fill(ID.R, '100');
            const box = await (await page.input(ID.F)).boundingBox();
            const cdp = await page.page.createCDPSession();
            const data = { items: [{ mimeType: 'text/plain', data: 'x7,y' }], dragOperationsMask: 1 };
            const at = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
            for (const type of ['dragEnter', 'dragOver', 'drop'])
                await cdp.send('Input.dispatchDragEvent', { type, ...at, data });
            await cdp.detach();
            await page.page.waitForFunction(id => window.__resonautTest.inputOf(id).value === 'x7,y', { timeout: 5000 }, ID.F);
            await page.click(ID.calculateC);
            const dialog = await page.waitDialog();
            assert.ok(dialog.text.includes('"x7,y" is an invalid float.'), dialog.text);
            await page.answer('OK');
            await page.waitNoDialog();
            assert.equal(await page.text(ID.F), 'x7,y');
        } finally {
            await page.close();
        }
    });
}, { only: 'chromium', why: 'a drop with its text is sent with the DevTools protocol\'s Input.dispatchDragEvent; WebDriver BiDi carries no drag data' });
