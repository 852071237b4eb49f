// The result's note on standard parts (its description, its popup by pointer
// and keyboard) and the circuit's timing (the popup beside the picture, the
// picture's description in words), following the fields, the type and the
// voltage without touching a field or raising a dialog.
import { it } from 'node:test';
import assert from 'node:assert/strict';
import { forEachBrowser } from './lib/suite.js';
import { ID } from './lib/calculator.js';

const NOTE_START = 'Standard capacitors near 5.4 nF (wanted 1 kHz):\n'
    + 'E6: 4.7 nF gives 1.149 kHz (+14.9 %); 6.8 nF gives 794.1 Hz (\u221220.6 %)\n';
const TIMING = 'With R 100 kΩ and C 5.4 nF this circuit runs at 1 kHz: period 1 ms, output high 0.5 ms and low 0.5 ms';

async function noteShown(page) {
    return (await page.shownWithText('Standard capacitors near 5.4 nF')).length > 0;
}

// The timing popup's words: what it shows and what it says to a reader.
async function timingPopup(page) {
    return page.page.evaluate(() => {
        const popup = document.getElementById('TimingPopup');
        if (!popup || !window.__resonautTest.shown(popup))
            return null;
        const r = popup.getBoundingClientRect();
        const words = [popup.innerText, popup.getAttribute('aria-label') ?? '', window.__resonautTest.describedText(popup)];
        for (const inner of popup.querySelectorAll('[aria-label], [aria-describedby], [aria-description]'))
            words.push(inner.getAttribute('aria-label') ?? '', window.__resonautTest.describedText(inner));
        return { words: words.join(' '), box: { x: r.x, y: r.y, width: r.width, height: r.height } };
    });
}

function overlaps(a, b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

async function moveAway(page) {
    await page.page.mouse.move(1200, 780);
}

forEachBrowser('notes and timing', env => {
    it('the note on standard parts goes with the result: its description, renewed by a repeat, moved by Calculate R', async () => {
        const page = await env.open();
        try {
            await page.fill(ID.F, '1');
            await page.fill(ID.R, '100');
            await page.click(ID.calculateC);
            const note = await page.description(ID.C);
            assert.ok(note.startsWith(NOTE_START), JSON.stringify(note));
            assert.equal(await page.description(ID.F), '');
            assert.equal(await page.description(ID.R), '');

            await page.fill(ID.voltage, '15');
            assert.equal(await page.text(ID.C), '5940');
            assert.ok((await page.description(ID.C)).includes('E12: 5.6 nF gives 1.061 kHz (+6.1 %)'));

            await page.click(ID.calculateR);
            assert.equal(await page.text(ID.R), '100');
            assert.equal(await page.description(ID.C), '');
            assert.ok((await page.description(ID.R)).includes('E24: 100 kΩ gives 1 kHz (0 %)'));

            await page.type(ID.F, '2');  // typing withdraws the highlight, and the note with it
            assert.equal(await page.description(ID.R), '');
        } finally {
            await page.close();
        }
    });

    it('the note opens under the resting pointer and closes when it leaves', async () => {
        const page = await env.open();
        try {
            await page.fill(ID.F, '1');
            await page.fill(ID.R, '100');
            await page.click(ID.calculateC);
            await moveAway(page);
            assert.equal(await noteShown(page), false);
            await (await page.input(ID.C)).hover();
            await page.page.waitForFunction(() => window.__resonautTest.shownWithText('Standard capacitors near 5.4 nF').length > 0,
                                            { timeout: 5000 });
            await moveAway(page);
            await page.page.waitForFunction(() => window.__resonautTest.shownWithText('Standard capacitors near 5.4 nF').length === 0,
                                            { timeout: 5000 });
            await (await page.input(ID.F)).hover();  // a field without a result has none
            await new Promise(resolve => setTimeout(resolve, 1000));
            assert.equal(await noteShown(page), false);
        } finally {
            await page.close();
        }
    });

    it('Shift+Tab into the result opens its note; Escape closes it and leaves the focus, text and highlight', async () => {
        const page = await env.open();
        try {
            await page.fill(ID.F, '1');
            await page.fill(ID.R, '100');
            await page.click(ID.calculateC);
            await moveAway(page);
            await (await page.element(ID.calculateC)).focus();
            await page.page.keyboard.down('Shift');
            await page.press('Tab');
            await page.page.keyboard.up('Shift');
            assert.equal(await page.page.evaluate(() => document.activeElement?.id), ID.C);
            await page.page.waitForFunction(() => window.__resonautTest.shownWithText('Standard capacitors near 5.4 nF').length > 0,
                                            { timeout: 5000 });
            await page.press('Escape');
            await page.page.waitForFunction(() => window.__resonautTest.shownWithText('Standard capacitors near 5.4 nF').length === 0,
                                            { timeout: 5000 });
            assert.equal(await page.page.evaluate(() => document.activeElement?.id), ID.C);
            assert.equal(await page.text(ID.C), '5400');
            assert.equal(await page.highlighted(), 'C');
            assert.deepEqual(await page.dialogs(), []);
        } finally {
            await page.close();
        }
    });

    it('at 400 % (320 x 256) the note fits the screen beside its field, scrolls inside itself and Tab goes into it', async () => {
        const page = await env.open({ viewport: { width: 320, height: 256 } });
        try {
            await page.fill(ID.F, '1');
            await page.fill(ID.R, '100');
            await page.click(ID.calculateC);
            await (await page.element(ID.calculateC)).focus();
            await page.page.keyboard.down('Shift');
            await page.press('Tab');
            await page.page.keyboard.up('Shift');
            assert.equal(await page.page.evaluate(() => document.activeElement?.id), ID.C);
            await page.page.waitForFunction(() => window.__resonautTest.shown(document.getElementById('NotePopup')),
                                            { timeout: 5000 });
            const placed = () => page.page.evaluate(id => {
                const box = e => { const r = e.getBoundingClientRect(); return { x: r.x, y: r.y, width: r.width, height: r.height }; };
                const note = document.getElementById('NotePopup');
                return { note: box(note), field: box(document.getElementById(id)),
                         screen: { width: document.documentElement.clientWidth, height: document.documentElement.clientHeight },
                         scroll: { top: note.scrollTop, height: note.scrollHeight, shown: note.clientHeight },
                         text: note.textContent };
            }, ID.C);
            const at = await placed();
            assert.ok(at.text.startsWith(NOTE_START), at.text.slice(0, 80));
            assert.ok(at.note.x >= 0 && at.note.y >= 0 && at.note.x + at.note.width <= at.screen.width
                      && at.note.y + at.note.height <= at.screen.height, `the note ${JSON.stringify(at.note)} beyond the screen`);
            assert.ok(!overlaps(at.note, at.field), `the note ${JSON.stringify(at.note)} covers the field ${JSON.stringify(at.field)}`);
            assert.ok(at.scroll.height > at.scroll.shown, 'the note does not scroll: it is whole');
            // Tab goes into the note, whose last lines the keys bring into view.
            await page.press('Tab');
            assert.equal(await page.page.evaluate(() => document.activeElement?.id), 'NotePopup');
            await page.press('End');
            await page.page.waitForFunction(() => {
                const note = document.getElementById('NotePopup');
                return note.scrollTop > 0 && note.scrollTop + note.clientHeight >= note.scrollHeight - 1;
            }, { timeout: 5000 });
            // Escape goes back to the field, the note closed.
            await page.press('Escape');
            assert.equal(await page.page.evaluate(() => document.activeElement?.id), ID.C);
            assert.equal(await page.page.evaluate(() => window.__resonautTest.shown(document.getElementById('NotePopup'))), false);
            // By Tab again into the note, and on: the next stop, the note closed.
            await (await page.element(ID.calculateC)).focus();
            await page.page.keyboard.down('Shift');
            await page.press('Tab');
            await page.page.keyboard.up('Shift');
            await page.page.waitForFunction(() => window.__resonautTest.shown(document.getElementById('NotePopup')),
                                            { timeout: 5000 });
            await page.press('Tab');
            await page.press('Tab');
            assert.equal(await page.page.evaluate(() => document.activeElement?.id), ID.calculateC);
            assert.equal(await page.page.evaluate(() => window.__resonautTest.shown(document.getElementById('NotePopup'))), false);
            assert.equal(await page.text(ID.C), '5400');
            assert.deepEqual(await page.dialogs(), []);
        } finally {
            await page.close();
        }
    });

    it('the timing opens beside the picture under the resting pointer and follows the fields, the type and the voltage', async () => {
        const page = await env.open();
        try {
            await page.fill(ID.R, '100');
            await page.fill(ID.C, '5400');
            const picture = await page.element(ID.type1Picture);
            await picture.hover();
            await page.page.waitForFunction(() => {
                const p = document.getElementById('TimingPopup');
                return p && window.__resonautTest.shown(p);
            }, { timeout: 5000 });
            const popup = await timingPopup(page);
            assert.ok(popup.words.includes(TIMING), popup.words);
            assert.equal(overlaps(popup.box, await picture.boundingBox()), false, 'the timing covers the picture');
            assert.ok((await page.description(ID.type1Picture)).includes('runs at 1 kHz: period 1 ms'));

            await page.click(ID.type2);
            await page.page.waitForFunction(() => {
                const p = document.getElementById('TimingPopup');
                return !p || !window.__resonautTest.shown(p);
            }, { timeout: 5000 });
            assert.ok((await page.description(ID.type2Picture)).includes('runs at 888.9 Hz'));
            await page.fill(ID.voltage, '15');
            assert.ok((await page.description(ID.type2Picture)).includes('runs at 977.8 Hz'));
            await page.fill(ID.R, '0');
            assert.ok((await page.description(ID.type2Picture)).endsWith('R must be above zero.'));
            assert.deepEqual(await page.dialogs(), []);
            assert.equal(await page.highlighted(), '');
            assert.equal(await page.text(ID.R), '0');
        } finally {
            await page.close();
        }
    });
});
