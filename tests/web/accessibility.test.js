// What screen readers get from the page: every control's role, name,
// description and state as on the desktop, the note as the result's
// description, results and hints in the polite live region, the error dialog
// as an alert dialog with its message. Chromium: from its accessibility tree.
// Firefox, whose driver has no tree: by name and role through ARIA selectors.
import { it } from 'node:test';
import assert from 'node:assert/strict';
import { forEachBrowser } from './lib/suite.js';
import { ID } from './lib/calculator.js';
import { pasteByKeyboard, writeClipboard } from './lib/clipboard.js';

const THREE_GATES = 'Three NAND gates wired as inverters in a chain. Capacitor C1 runs from the input of the first gate '
    + 'to the wire between the second and the third gate; resistor R1 runs from the input of the first '
    + 'gate to the output of the third. The output is taken at the third gate\'s output, on the right.';

// The controls as the window description names them.
const CONTROLS = [
    { id: ID.F, role: 'textbox', name: 'F = frequency, kHz' },
    { id: ID.R, role: 'textbox', name: 'R = resistance, kΩ' },
    { id: ID.C, role: 'textbox', name: 'C = capacitance, pF' },
    { id: ID.voltage, role: 'spinbutton', name: 'Vdd = supply voltage, V' },
    { id: ID.type1, role: 'radio', name: 'Type 1, three gates', checked: true },
    { id: ID.type2, role: 'radio', name: 'Type 2, two gates', checked: false },
    { id: ID.calculateC, role: 'button', name: 'Calculate C',
      description: 'Computes the capacitance for the frequency and the resistance' },
    { id: ID.calculateR, role: 'button', name: 'Calculate R',
      description: 'Computes the resistance for the frequency and the capacitance' },
    { id: ID.link, role: 'link', name: 'Visit site: https://resonaut.io',
      description: 'Opens the maker\'s website in the web browser' },
    { id: ID.type1Picture, role: 'img', name: 'Type 1 circuit, three gates', description: THREE_GATES },
];

// The controls in the order they are read: each caption, value and unit
// together, in Tab order, the pictures last.
const READING_ORDER = ['Label1', ID.F, 'Label6', 'Label2', ID.R, 'Label5', 'Label3', ID.C, 'Label4', ID.calculateC,
    ID.type1, ID.type2, 'Label7', ID.voltage, 'Label8', ID.calculateR, ID.link, ID.type1Picture, ID.type2Picture];
// The Tab stops, as their controls' ids: the link, then the circuit shown.
const TAB_STOPS = [ID.F, ID.R, ID.C, ID.calculateC, ID.type1, ID.voltage, ID.calculateR, ID.link, ID.type1Picture];
const TITLE = 'CD4011 Resonaut';

// Chromium's accessibility node of a control's element.
async function axNode(page, id) {
    const el = await page.input(id);
    const node = await page.page.accessibility.snapshot({ root: el, interestingOnly: false });
    assert.ok(node, `#${id} is not in the accessibility tree`);
    return node;
}

// Chromium calls the img role "image".
const sameRole = (found, wanted) => found === wanted || (wanted === 'img' && found === 'image');

forEachBrowser('accessibility tree', env => {
    for (const control of CONTROLS) {
        it(`#${control.id}: ${control.role} "${control.name}"`, async () => {
            const page = await env.open();
            try {
                const node = await axNode(page, control.id);
                assert.ok(sameRole(node.role, control.role), `role ${node.role}`);
                assert.equal(node.name, control.name);
                assert.equal(node.description ?? '', control.description ?? '');
                if ('checked' in control)
                    assert.equal(node.checked ?? false, control.checked);
            } finally {
                await page.close();
            }
        });
    }

    it('the tree reads the title as the heading, then each caption beside its value, in Tab order', async () => {
        const page = await env.open();
        try {
            const main = await page.page.accessibility.snapshot({ root: await page.page.$('#calculator') });
            // The nodes in reading order, a link's own text inside it left out, up to the live region.
            const read = [];
            const walk = node => {
                read.push(`${node.role} ${node.name}`);
                if (node.role !== 'link')
                    for (const child of node.children ?? [])
                        walk(child);
            };
            for (const child of main.children)
                walk(child);
            const names = read.slice(0, read.findIndex(n => n.startsWith('status')));
            assert.deepEqual(names, [
                `heading ${TITLE}`, 'StaticText F =', 'textbox F = frequency, kHz', 'StaticText kHz',
                'StaticText R =', 'textbox R = resistance, kΩ', 'StaticText kΩ',
                'StaticText C =', 'textbox C = capacitance, pF', 'StaticText pF', 'button Calculate C',
                'radio Type 1, three gates', 'radio Type 2, two gates',
                'StaticText Vdd =', 'spinbutton Vdd = supply voltage, V', 'StaticText V', 'button Calculate R',
                'link Visit site: https://resonaut.io', 'image Type 1 circuit, three gates',
            ]);
            assert.equal(main.children[0].level, 1);
        } finally {
            await page.close();
        }
    });

    it('the spin edit says its value and limits', async () => {
        const page = await env.open();
        try {
            const cdp = await page.page.createCDPSession();
            const { nodes } = await cdp.send('Accessibility.getFullAXTree');
            const spin = nodes.find(n => n.role?.value === 'spinbutton');
            assert.ok(spin, 'a spinbutton in the tree');
            const property = name => spin.properties?.find(p => p.name === name)?.value?.value;
            assert.deepEqual([property('valuemin'), property('valuemax')], [5, 15]);
            assert.equal(String(spin.value?.value), '5');
            await cdp.detach();
        } finally {
            await page.close();
        }
    });

    it('a result is said by the polite live region, its note is the field\'s description, the type\'s checked state follows', async () => {
        const page = await env.open();
        try {
            await page.fill(ID.F, '1');
            await page.fill(ID.R, '100');
            await page.click(ID.calculateC);
            const cdp = await page.page.createCDPSession();
            await page.page.waitForFunction(() => document.getElementById('ResultAnnouncement')?.textContent === 'Capacitance 5400 pF',
                                            { timeout: 5000 });
            const { nodes } = await cdp.send('Accessibility.getFullAXTree');
            // The region's own node and the text beneath it.
            const byId = new Map(nodes.map(n => [n.nodeId, n]));
            const textUnder = n => [n.role?.value === 'StaticText' ? n.name?.value : '',
                                    ...(n.childIds ?? []).map(id => byId.get(id)).filter(Boolean).map(textUnder)].join('');
            const live = nodes.filter(n => n.role?.value === 'status'
                && n.properties?.some(p => p.name === 'live' && p.value.value === 'polite'));
            assert.ok(live.some(n => textUnder(n) === 'Capacitance 5400 pF'),
                      JSON.stringify(live.map(n => [n.role?.value, textUnder(n)])));
            await cdp.detach();

            const result = await axNode(page, ID.C);
            assert.ok(result.description.startsWith('Standard capacitors near 5.4 nF (wanted 1 kHz):'), result.description);
            assert.equal((await axNode(page, ID.F)).description ?? '', '');

            await page.click(ID.type2);
            assert.equal((await axNode(page, ID.type2)).checked, true);
            assert.equal((await axNode(page, ID.type1)).checked ?? false, false);
            const picture = await axNode(page, ID.type2Picture);
            assert.equal(picture.name, 'Type 2 circuit, two gates');
            // Calculate C repeated for Type 2: 4800 pF, still 1 kHz.
            assert.ok(picture.description.includes('With R 100 kΩ and C 4.8 nF this circuit runs at 1 kHz'), picture.description);
        } finally {
            await page.close();
        }
    });

    it('a refused key\'s word is said by the live region', async () => {
        const page = await env.open();
        try {
            await page.type(ID.R, 'k');
            const word = 'kΩ: digits and one decimal point only (4k7 is 4.7)';
            await page.page.waitForFunction(w => [...document.querySelectorAll('[aria-live="polite"]')].some(e => e.textContent.includes(w)),
                                            { timeout: 5000 }, word);
        } finally {
            await page.close();
        }
    });

    it('the error dialog is an alert dialog named by its caption, described by its message, the focus on OK', async () => {
        const page = await env.open();
        try {
            await page.fill(ID.F, '1');
            await page.fill(ID.R, '0');
            await page.click(ID.calculateC);
            await page.waitDialog();
            const dialog = await page.page.accessibility.snapshot({ root: await page.page.$('#ErrorDialog'), interestingOnly: false });
            assert.equal(dialog.role, 'alertdialog');
            assert.equal(dialog.name, 'resonaut');
            assert.ok(dialog.description.startsWith('Floating point division by zero.'), dialog.description);
            assert.ok(dialog.description.includes('Press Abort to kill the program.'), dialog.description);
            const focused = await page.page.accessibility.snapshot({ root: await page.page.$('#ErrorDialogOk'), interestingOnly: false });
            assert.deepEqual([focused.role, focused.name, focused.focused], ['button', 'OK', true]);
            await page.answer('OK');
        } finally {
            await page.close();
        }
    });

    // A screen reader whose place was on the dialog's button follows the
    // focus back only while that button is still in the tree.
    for (const answer of [{ key: 'Enter', back: ID.calculateC, role: 'button', name: 'Calculate C' },
                          { key: 'Abort', back: 'StartAgain', role: 'button', name: null }]) {
        it(`after ${answer.key === 'Enter' ? 'OK' : 'Abort'} the focus comes back while the dialog is still in the tree, then it leaves`, async () => {
            const page = await env.open();
            try {
                await page.fill(ID.F, '1');
                await page.fill(ID.R, '0');
                await (await page.element(ID.calculateC)).focus();
                await page.press('Space');
                await page.waitDialog();
                await page.page.evaluate(() => {
                    window.__focusBack = [];
                    document.addEventListener('focusin', e => {
                        const dialog = document.getElementById('ErrorDialog');
                        window.__focusBack.push({ id: e.target.id, open: dialog.open,
                                                  drawn: getComputedStyle(dialog).display !== 'none' });
                    }, true);
                });
                if (answer.key === 'Abort') {
                    await page.press('Tab');
                    assert.equal(await page.page.evaluate(() => document.activeElement?.id), 'ErrorDialogAbort');
                    await page.press('Space');
                } else {
                    await page.press(answer.key);
                }
                const cdp = await page.page.createCDPSession();
                const tree = async () => (await cdp.send('Accessibility.getFullAXTree')).nodes.filter(n => !n.ignored);
                let nodes = await tree();
                for (let i = 0; i < 100 && nodes.some(n => n.role?.value === 'alertdialog'); ++i) {
                    await new Promise(resolve => setTimeout(resolve, 50));
                    nodes = await tree();
                }
                assert.ok(!nodes.some(n => n.role?.value === 'alertdialog'), 'the dialog stays in the tree');
                const back = await page.page.evaluate(() => window.__focusBack);
                // Where the focus landed last (the page's own focus after any the dialog's closing gave).
                assert.deepEqual(back.at(-1), { id: answer.back, open: true, drawn: true });
                // The focused control (the document, which holds the focus, aside).
                const focused = nodes.filter(n => n.role?.value !== 'RootWebArea'
                    && n.properties?.some(p => p.name === 'focused' && p.value.value));
                assert.deepEqual(focused.map(n => n.role?.value), [answer.role]);
                if (answer.name)
                    assert.equal(focused[0].name?.value, answer.name);
                await cdp.detach();
            } finally {
                await page.close();
            }
        });
    }

    it('a long message is said shortened, and shown whole', async () => {
        const page = await env.open();
        try {
            const text = '7'.repeat(600) + 'x';
            await page.fill(ID.R, '100');
            await writeClipboard(page, text);
            await page.focus(ID.F);
            await pasteByKeyboard(page);
            await page.click(ID.calculateC);
            await page.waitDialog();
            const dialog = await page.page.accessibility.snapshot({ root: await page.page.$('#ErrorDialog'), interestingOnly: false });
            assert.ok(dialog.description.includes('\u2026 the message is shortened here; the dialog shows all of it.'),
                      dialog.description.slice(-200));
            assert.ok(!dialog.description.includes(text), 'the whole message is said');
            const shown = await page.page.$eval('#ErrorDialogMessage', e => e.textContent);
            assert.ok(shown.startsWith(`"${text}" is an invalid float.`), shown.slice(0, 80));
            await page.answer('OK');
        } finally {
            await page.close();
        }
    });
}, { only: 'chromium', why: 'the accessibility tree is read over the DevTools protocol; Firefox is checked by names and roles below' });

forEachBrowser('names and roles', env => {
    it('every control is found by its role and name', async () => {
        const page = await env.open();
        try {
            for (const control of CONTROLS) {
                // The computed role of an img is "image" in both browsers.
                const role = control.role === 'img' ? 'image' : control.role;
                const el = await page.page.$(`aria/${control.name}[role="${role}"]`);
                assert.ok(el, `no ${control.role} named "${control.name}"`);
                const id = await el.evaluate(e => e.closest('[id]')?.id);
                const input = await (await page.input(control.id)).evaluate(e => e.id);
                assert.ok(id === control.id || id === input, `"${control.name}" is #${id}, not #${control.id}`);
                assert.equal(await page.description(control.id), control.description ?? '', `#${control.id}'s description`);
            }
            assert.equal(await page.checked(ID.type1), true);
            assert.equal(await page.checked(ID.type2), false);
        } finally {
            await page.close();
        }
    });

    it('the page\'s order is the reading order and the Tab order; the title is its one level-one heading', async () => {
        const page = await env.open();
        try {
            const found = await page.page.evaluate(ids => {
                const elements = ids.map(id => document.getElementById(id));
                const inDocumentOrder = elements.every((e, i) => i === 0
                    || (elements[i - 1].compareDocumentPosition(e) & Node.DOCUMENT_POSITION_FOLLOWING));
                const main = document.getElementById('calculator');
                // What Tab reaches, in the page's order.
                const tabbable = [...main.querySelectorAll('input, button, a[href], [tabindex]')]
                    .filter(e => e.tabIndex >= 0 && !e.disabled && e.checkVisibility())
                    .map(e => e.closest('.control')?.id ?? e.id);
                const positive = [...document.querySelectorAll('[tabindex]')].filter(e => e.tabIndex > 0).map(e => e.id);
                const headings = [...document.querySelectorAll('h1')].map(h => h.textContent);
                const first = main.firstElementChild;
                return { inDocumentOrder, tabbable, positive, headings, headingFirst: first.tagName === 'H1' };
            }, READING_ORDER);
            assert.ok(found.inDocumentOrder, 'the controls are not in reading order in the page');
            assert.deepEqual(found.tabbable, TAB_STOPS);
            assert.deepEqual(found.positive, []);
            assert.deepEqual(found.headings, [TITLE]);
            assert.ok(found.headingFirst, 'the heading is not the window\'s first element');
            const heading = await page.page.$(`aria/${TITLE}[role="heading"]`);
            assert.ok(heading, 'no heading named by the title');
        } finally {
            await page.close();
        }
    });

    it('the result\'s note is its description; the error dialog is found as an alert dialog', async () => {
        const page = await env.open();
        try {
            await page.fill(ID.F, '1');
            await page.fill(ID.R, '100');
            await page.click(ID.calculateC);
            assert.ok((await page.description(ID.C)).startsWith('Standard capacitors near 5.4 nF (wanted 1 kHz):'));
            await page.fill(ID.R, '0');
            await page.click(ID.calculateC);
            await page.waitDialog();
            assert.ok(await page.page.$('aria/resonaut[role="alertdialog"]'), 'no alert dialog named "resonaut"');
            assert.ok(await page.page.$('aria/OK[role="button"]'));
            assert.ok(await page.page.$('aria/Abort[role="button"]'));
            await page.answer('OK');
        } finally {
            await page.close();
        }
    });
});
