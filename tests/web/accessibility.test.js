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
