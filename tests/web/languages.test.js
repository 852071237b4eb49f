// The page in every language the built site holds a catalogue of, each under
// a browser whose preferred language it is: the controls' names, a result's
// note and said result, the error dialog and every caption from that
// catalogue; the language's decimal separator accepted and written; every
// caption, the link line, the type captions with their indicators, the
// buttons, the pictures' words and the timing's labels whole at the desktop
// layout and at phone size; and Chinese and Japanese captions drawn as
// glyphs, not boxes.
import { it } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { forEachBrowser, SITE } from './lib/suite.js';
import { ID } from './lib/calculator.js';
import { siteLanguages, browserTag, readCatalogue, withoutAccessKey } from './lib/catalogues.js';

// Each language's usual decimal separator, and whether it is written in the
// Latin script (where an untranslated caption shows as its English text). A
// language not listed yet takes its separator from Node's own number format
// and its script from its catalogue.
const LANGUAGES = {
    de: { decimal: ',', latin: true },
    es: { decimal: ',', latin: true },
    fr: { decimal: ',', latin: true },
    it: { decimal: ',', latin: true },
    pl: { decimal: ',', latin: true },
    pt_BR: { decimal: ',', latin: true },
    uk: { decimal: ',', latin: false },
    ru: { decimal: ',', latin: false },
    ja: { decimal: '.', latin: false },
    zh_CN: { decimal: '.', latin: false },
};

function factsOf(language, catalogue) {
    return LANGUAGES[language] ?? {
        decimal: (1.5).toLocaleString(browserTag(language)).replace(/\d/g, ''),
        latin: /\p{Script=Latin}/u.test(catalogue.t('Copy results')),
    };
}

// Captions that are the same words in English and in the language
// (tests/data/same_in_translation.txt: the symbols and units every language
// writes alike, then each language's own).
const SAME_FILE = new URL('../data/same_in_translation.txt', import.meta.url);
function sameIn(language) {
    return fs.readFileSync(SAME_FILE, 'utf8').split('\n').map(line => line.replace(/\r$/, ''))
        .filter(line => line && !line.startsWith('#'))
        .map(line => [line.slice(0, line.indexOf(' ')), line.slice(line.indexOf(' ') + 1)])
        .filter(([owner]) => owner === '*' || owner === language)
        .map(([, text]) => text);
}

// The fields' accessible names: the caption of the label before the field,
// then its quantity, an English text of the catalogue.
const NAMES = [
    { id: ID.F, caption: 'F =', english: 'frequency, kHz' },
    { id: ID.R, caption: 'R =', english: 'resistance, kΩ' },
    { id: ID.C, caption: 'C =', english: 'capacitance, pF' },
    { id: ID.voltage, caption: 'Vdd =', english: 'supply voltage, V' },
];

// The controls that show a caption, and the controls a caption must not run into.
const CAPTIONS = ['Label1', 'Label2', 'Label3', 'Label4', 'Label5', 'Label6', 'Label7', 'Label8',
                  ID.type1, ID.type2, ID.calculateC, ID.calculateR, ID.link];
const CONTROLS = [...CAPTIONS, ID.F, ID.R, ID.C, ID.voltage, ID.type1Picture];

const DESKTOP = { width: 1280, height: 800 };
const PHONE = { width: 360, height: 640, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };

const CJK = /[\p{Script=Han}\p{Script=Hiragana}\p{Script=Katakana}]/u;

const languages = siteLanguages(SITE);

// In the page: whatever of the captions, the pictures' words and the timing's
// labels is not whole. A caption is whole when its text (with a type's
// indicator) lies inside its own box, inside the window (or the screen), and
// runs into no other control; an element that clips shows all of its text;
// a picture's or the timing's word lies inside its drawing.
const notWhole = ({ captions, controls, frameWidth }) => {
    const problems = [];
    const rectOf = el => el.getBoundingClientRect();
    const inside = (a, b) => a.left >= b.left - 0.5 && a.right <= b.right + 0.5 && a.top >= b.top - 0.5 && a.bottom <= b.bottom + 0.5;
    const overlap = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;
    const union = rects => rects.reduce((u, r) => (!u ? { left: r.left, right: r.right, top: r.top, bottom: r.bottom }
        : { left: Math.min(u.left, r.left), right: Math.max(u.right, r.right), top: Math.min(u.top, r.top), bottom: Math.max(u.bottom, r.bottom) }), null);
    const frameEl = document.getElementById('calculator');
    const fr = rectOf(frameEl);
    const frame = frameWidth ? { left: 0, right: frameWidth, top: fr.top, bottom: Infinity } : fr;
    const describe = r => `${Math.round(r.left)}..${Math.round(r.right)} × ${Math.round(r.top)}..${Math.round(r.bottom)}`;
    for (const id of captions) {
        const el = document.getElementById(id);
        if (!el) {
            problems.push(`#${id} missing`);
            continue;
        }
        const range = document.createRange();
        range.selectNodeContents(el);
        // The text and, for a type, its indicator: everything drawn inside the control.
        const drawn = [...range.getClientRects(), ...[...el.querySelectorAll('*')].map(rectOf)].filter(r => r.width > 0 && r.height > 0);
        const text = union(drawn);
        const box = rectOf(el);
        const caption = el.innerText.trim();
        if (!text) {
            problems.push({ id, caption, why: 'nothing drawn' });
            continue;
        }
        const width = Math.round(text.right - text.left);
        // Vertically the text's box holds the fonts' ascent and descent (a
        // fallback font's taller than the face's), not only its letters.
        const letters = { left: text.left, right: text.right, top: text.top + 3, bottom: text.bottom - 3 };
        if (!inside(letters, box))
            problems.push({ id, caption, width, why: `text ${describe(text)} outside its box ${describe(box)}` });
        if (!inside(text, frame))
            problems.push({ id, caption, width, why: `text ${describe(text)} outside the window ${describe(frame)}` });
        const style = getComputedStyle(el);
        if (style.overflowX !== 'visible' && el.scrollWidth > el.clientWidth + 1)
            problems.push({ id, caption, width: el.scrollWidth, why: `clipped to ${el.clientWidth}` });
        for (const other of controls) {
            const o = document.getElementById(other);
            if (!o || o === el || o.contains(el) || el.contains(o) || !window.__resonautTest?.shown?.(o) && o.getClientRects().length === 0)
                continue;
            const r = rectOf(o);
            if (r.width > 0 && r.height > 0 && overlap(text, r))
                problems.push({ id, caption, width, why: `runs into #${other} ${describe(r)}` });
        }
    }
    // The words drawn in the shown picture and in the timing.
    for (const holder of [...document.querySelectorAll('#Image1, #Image2, #TimingPopup')]) {
        // A picture clips what lies beyond its box; the timing scrolls to show
        // the whole of its drawing.
        const clips = ['hidden', 'clip'].includes(getComputedStyle(holder).overflowX);
        const svgs = [...holder.querySelectorAll('svg')].filter(s => s.getClientRects().length > 0);
        for (const svg of svgs) {
            const area = rectOf(clips ? holder : svg);
            for (const word of svg.querySelectorAll('text')) {
                const r = rectOf(word);
                if (r.width === 0 || !word.textContent.trim())
                    continue;
                // A word's box holds the font's ascent and descent above and
                // below its letters, and the last letter's side bearing.
                const letters = { left: r.left + 1, right: r.right - 1, top: r.top + 3, bottom: r.bottom - 3 };
                if (!inside(letters, area))
                    problems.push({ id: holder.id, caption: word.textContent, width: Math.round(r.width), why: `word ${describe(r)} outside its drawing ${describe(area)}` });
            }
        }
        // The timing's labels may be text beside its drawing too.
        if (holder.id === 'TimingPopup' && holder.getClientRects().length > 0) {
            const area = rectOf(holder);
            for (const el of holder.querySelectorAll('*')) {
                if (el.closest('svg') || el.children.length || !el.textContent.trim())
                    continue;
                const range = document.createRange();
                range.selectNodeContents(el);
                const r = union([...range.getClientRects()]);
                if (r && !inside(r, area))
                    problems.push({ id: holder.id, caption: el.textContent, width: Math.round(r.right - r.left), why: `label ${describe(r)} outside the timing ${describe(area)}` });
                if (getComputedStyle(el).overflowX !== 'visible' && el.scrollWidth > el.clientWidth + 1)
                    problems.push({ id: holder.id, caption: el.textContent, width: el.scrollWidth, why: `clipped to ${el.clientWidth}` });
            }
        }
    }
    return problems;
};

// In the page: whether each character draws as a glyph of its own in the
// caption's font, from the pixels of a canvas: a character no font holds
// draws nothing or the missing-glyph box (a closed rectangle, in Firefox with
// the code's digits inside), so the drawing must have ink, must not be a box,
// and the character no font can hold must be told as missing first.
const glyphsDrawn = ({ id, characters }) => {
    const el = document.getElementById(id);
    const style = getComputedStyle(el);
    const canvas = document.createElement('canvas');
    canvas.width = canvas.height = 96;
    const context = canvas.getContext('2d', { willReadFrequently: true });
    const draw = c => {
        context.clearRect(0, 0, 96, 96);
        context.font = `${style.fontStyle} ${style.fontWeight} 64px ${style.fontFamily}`;
        context.fillStyle = '#000';
        context.textBaseline = 'middle';
        context.fillText(c, 8, 48);
        const { data } = context.getImageData(0, 0, 96, 96);
        const ink = (x, y) => data[4 * (y * 96 + x) + 3] > 24;  // Firefox draws the box in grey
        let left = 96, right = -1, top = 96, bottom = -1;
        for (let y = 0; y < 96; ++y)
            for (let x = 0; x < 96; ++x)
                if (ink(x, y)) {
                    left = Math.min(left, x); right = Math.max(right, x);
                    top = Math.min(top, y); bottom = Math.max(bottom, y);
                }
        if (right < 0)
            return { c, ink: false, box: false };
        // A box: every pixel of the ink's four edges inked.
        const share = (n, inked) => {
            let k = 0;
            for (let i = 0; i < n; ++i)
                k += inked(i) ? 1 : 0;
            return k / n;
        };
        const w = right - left + 1, h = bottom - top + 1;
        const edges = Math.min(share(w, i => ink(left + i, top)), share(w, i => ink(left + i, bottom)),
                               share(h, i => ink(left, top + i)), share(h, i => ink(right, top + i)));
        return { c, ink: true, edges, box: w >= 8 && h >= 8 && edges >= 0.9, pixels: Array.from(data).filter((_, i) => i % 4 === 3).join('') };
    };
    const missing = draw('\u0378');
    return { missing: { ink: missing.ink, box: missing.box, edges: missing.edges }, drawn: characters.map(draw) };
};

function expectedNote(catalogue, english) {
    return catalogue.t(english).split(/\{\d\}/).map(s => s.trim()).filter(Boolean);
}

assert.ok(languages.length > 0, `the site at ${SITE} holds no catalogue`);

for (const language of languages) {
    const catalogue = readCatalogue(SITE, language);
    const facts = factsOf(language, catalogue);
    const tag = browserTag(language);
    forEachBrowser(`the page in ${language}`, env => {
        it('the loader lists the language', () => {
            const loader = fs.readFileSync(path.join(SITE, 'loader.js'), 'utf8');
            assert.ok(loader.includes(`"${language}"`), `the loader does not list ${language}`);
        });

        it('the controls\' names, the captions, the link line and the dialog come from the catalogue', async () => {
            const page = await env.open({ viewport: DESKTOP });
            try {
                assert.equal(await page.page.evaluate(() => document.documentElement.lang.replace('_', '-')), tag);
                for (const { id, caption, english } of NAMES) {
                    const name = await (await page.input(id)).evaluate(e => e.getAttribute('aria-label')
                        ?? [...(e.labels ?? [])].map(l => l.textContent).join(' '));
                    assert.equal(name, `${caption} ${catalogue.t(english)}`, `#${id}`);
                }
                const same = sameIn(language);
                for (const id of CAPTIONS.filter(c => c !== ID.link)) {
                    const shown = await page.page.$eval(`#${id}`, e => e.innerText.trim());
                    const english = catalogue.englishOf(shown).concat(same.includes(shown) ? [shown] : []);
                    assert.ok(english.length > 0, `#${id}: "${shown}" is no text of the ${language} catalogue`);
                    if (facts.latin)
                        assert.ok(english.some(e => e !== shown) || same.includes(shown),
                                  `#${id}: "${shown}" is its English text, and not among the words the same in ${language}`);
                }
                const link = await page.page.$eval(`#${ID.link}`, e => e.innerText.trim());
                assert.ok(link.startsWith(`${catalogue.t('Visit site: ').trim()}`), `${link}: not "${catalogue.t('Visit site: ')}"`);
                if (facts.latin)
                    assert.ok(!link.startsWith('Visit site:'), link);
                // The link is named by what it shows.
                assert.equal(await page.page.$eval(`#${ID.link}`, e => e.getAttribute('aria-label')), link);

                await page.fill(ID.F, '1');
                await page.fill(ID.R, '0');
                await page.click(ID.calculateC);
                const dialog = await page.waitDialog();
                const message = await page.page.$eval('#ErrorDialogMessage', e => e.textContent);
                const sentences = ['Floating point division by zero', 'Press OK to ignore and risk data corruption.',
                                   'Press Abort to kill the program.'];
                let from = 0;
                for (const english of sentences) {
                    const at = message.indexOf(catalogue.t(english), from);
                    assert.ok(at >= from, `the message lacks "${catalogue.t(english)}" (in order): ${message}`);
                    from = at + catalogue.t(english).length;
                    if (catalogue.t(english) !== english)
                        assert.ok(!message.includes(english), `the message holds the English "${english}": ${message}`);
                }
                assert.deepEqual(dialog.buttons.map(withoutAccessKey),
                                 [withoutAccessKey(catalogue.t('&OK')), withoutAccessKey(catalogue.t('Abort'))]);
                await page.answer(withoutAccessKey(catalogue.t('&OK')));
                await page.waitNoDialog();
            } finally {
                await page.close();
            }
        });

        it('a result\'s note and the said result come from the catalogue', async () => {
            const page = await env.open({ viewport: DESKTOP });
            try {
                await page.fill(ID.F, '1');
                await page.fill(ID.R, '100');
                await page.click(ID.calculateC);
                assert.equal(await page.text(ID.C), '5400');
                const said = catalogue.t('Capacitance {0} pF').replace('{0}', '5400');
                await page.page.waitForFunction(t => document.getElementById('ResultAnnouncement')?.textContent === t,
                                                { timeout: 5000 }, said);
                await page.evaluate(() => 0);
                const note = await (await page.input(ID.C)).evaluate(e => window.__resonautTest.describedText(e));
                for (const words of expectedNote(catalogue, 'Standard capacitors near {0} (wanted {1}):'))
                    assert.ok(note.includes(words), `the note "${note}" lacks "${words}"`);
                if (facts.latin)
                    assert.ok(!note.includes('Standard capacitors near'), note);
            } finally {
                await page.close();
            }
        });

        it(`the decimal separator "${facts.decimal}" accepted and written`, async () => {
            const page = await env.open({ viewport: DESKTOP });
            try {
                const written = await page.page.evaluate(() => (1.5).toLocaleString(navigator.language));
                assert.equal(written, `1${facts.decimal}5`, 'the browser\'s own number format');
                // The point key writes the language's separator; the separator's own key too.
                await page.type(ID.F, '1.5');
                assert.equal(await page.text(ID.F), `1${facts.decimal}5`);
                await page.fill(ID.F, `1${facts.decimal}5`);
                assert.equal(await page.text(ID.F), `1${facts.decimal}5`);
                await page.fill(ID.R, '100');
                await page.click(ID.calculateC);
                assert.equal(await page.text(ID.C), '3600');
                assert.deepEqual(await page.dialogs(), []);
                await page.click(ID.type2);
                await page.fill(ID.F, '1');
                await page.fill(ID.R, '');
                await page.fill(ID.C, '5400');
                await page.click(ID.calculateR);
                assert.equal(await page.text(ID.R), `88${facts.decimal}89`);
            } finally {
                await page.close();
            }
        });

        for (const [screen, viewport] of [['the desktop layout', DESKTOP], ['phone size (360 px)', PHONE]]) {
            it(`every caption, the link line, the types, the buttons, the pictures' words and the timing's labels whole at ${screen}`, async () => {
                const page = await env.open({ viewport });
                try {
                    await page.fill(ID.R, '100');
                    await page.fill(ID.C, '5400');
                    const args = { captions: CAPTIONS, controls: CONTROLS, frameWidth: viewport === PHONE ? PHONE.width : 0 };
                    const problems = [...await page.evaluate(notWhole, args)];
                    for (const type of [ID.type1, ID.type2]) {
                        await page.click(type);
                        const picture = type === ID.type1 ? ID.type1Picture : ID.type2Picture;
                        await (await page.element(picture)).hover();
                        await page.page.waitForFunction(() => {
                            const p = document.getElementById('TimingPopup');
                            return p && window.__resonautTest.shown(p);
                        }, { timeout: 5000 });
                        problems.push(...await page.evaluate(notWhole, { ...args, captions: [] }));
                        await page.page.mouse.move(viewport.width - 4, viewport.height - 4);
                    }
                    assert.deepEqual(problems, [], `${language} at ${screen}: texts not whole`);
                } finally {
                    await page.close();
                }
            });
        }

        if (catalogue.t('Calculate C').match(CJK)) {
            it('the captions in Chinese or Japanese characters draw glyphs, not boxes', async () => {
                const page = await env.open({ viewport: DESKTOP });
                try {
                    let checked = 0;
                    for (const id of CAPTIONS) {
                        const shown = await page.page.$eval(`#${id}`, e => e.innerText.trim());
                        const characters = [...new Set([...shown].filter(c => CJK.test(c)))];
                        if (!characters.length)
                            continue;
                        const { missing, drawn } = await page.evaluate(glyphsDrawn, { id, characters });
                        assert.ok(!missing.ink || missing.box, `a character no font holds is not told from a glyph: ${JSON.stringify(missing)}`);
                        for (const glyph of drawn)
                            assert.ok(glyph.ink && !glyph.box, `#${id}: "${glyph.c}" draws ${glyph.ink ? 'a box' : 'nothing'}`);
                        const pictures = new Set(drawn.map(g => g.pixels));
                        assert.equal(pictures.size, drawn.length, `#${id}: different characters draw the same picture`);
                        checked += characters.length;
                    }
                    assert.ok(checked > 0, 'no caption in Chinese or Japanese characters');
                } finally {
                    await page.close();
                }
            });
        }
    }, { lang: tag });
}
