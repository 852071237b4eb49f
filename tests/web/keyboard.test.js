// The page by the keyboard alone, as the desktop windows: the Tab stops in
// the description's order with the link and the circuit shown last, the
// checked type's button the only radio stop, the focused picture's timing, the arrows moving the check (and repeating the last
// calculation), the focus ring in the description's colour, Tab selecting a
// field's whole text.
import { it } from 'node:test';
import assert from 'node:assert/strict';
import { forEachBrowser } from './lib/suite.js';
import { ID } from './lib/calculator.js';

// The window description's Tab stops: its controls in creation order, the
// checked type's button among them, then the link and the picture shown.
const STOPS_TYPE1 = [ID.F, ID.R, ID.C, ID.calculateC, ID.type1, ID.voltage, ID.calculateR, ID.link, ID.type1Picture];
const STOPS_TYPE2 = [ID.F, ID.R, ID.C, ID.calculateC, ID.type2, ID.voltage, ID.calculateR, ID.link, ID.type2Picture];
// kFocusRing: 0x1FD2FF as the description writes it (blue, green, red), 2 px.
const RING = { color: 'rgb(255, 210, 31)', width: '2px' };

// The control that holds the focus (the spin edit's text is inside its own element).
async function focusedId(page) {
    return page.page.evaluate(ids => {
        const active = document.activeElement;
        return ids.find(id => document.getElementById(id)?.contains(active)) ?? `(${active?.id || active?.tagName})`;
    }, Object.values(ID));
}

async function walk(page, stops, backwards = false) {
    const seen = [];
    for (let i = 0; i < stops.length; ++i) {
        if (backwards)
            await page.page.keyboard.down('Shift');
        await page.press('Tab');
        if (backwards)
            await page.page.keyboard.up('Shift');
        seen.push(await focusedId(page));
    }
    return seen;
}

forEachBrowser('keyboard', env => {
    it('Tab walks the description\'s stops with the link and the picture last; Shift+Tab walks them back', async () => {
        const page = await env.open();
        try {
            await (await page.input(ID.F)).focus();
            const forward = [ID.F, ...await walk(page, STOPS_TYPE1.slice(1))];
            assert.deepEqual(forward, STOPS_TYPE1);
            const back = await walk(page, STOPS_TYPE1.slice(0, -1), true);
            assert.deepEqual(back, STOPS_TYPE1.slice(0, -1).reverse());
        } finally {
            await page.close();
        }
    });

    it('the arrows on the checked type move the check and repeat the calculation; the Tab stop goes with it', async () => {
        const page = await env.open();
        try {
            await page.fill(ID.F, '1');
            await page.fill(ID.R, '100');
            await page.click(ID.calculateC);
            await (await page.element(ID.type1)).focus();
            await page.press('ArrowRight');
            assert.equal(await page.checked(ID.type2), true);
            assert.equal(await page.checked(ID.type1), false);
            assert.equal(await focusedId(page), ID.type2);
            assert.equal(await page.text(ID.C), '4800');
            assert.equal(await page.shown(ID.type2Picture), true);
            await (await page.input(ID.F)).focus();
            const forward = [ID.F, ...await walk(page, STOPS_TYPE2.slice(1))];
            assert.deepEqual(forward, STOPS_TYPE2);
            await (await page.element(ID.type2)).focus();
            await page.press('ArrowLeft');
            assert.equal(await page.checked(ID.type1), true);
            assert.equal(await page.text(ID.C), '5400');
        } finally {
            await page.close();
        }
    });

    for (const id of STOPS_TYPE1) {
        it(`#${id} reached by Tab shows the focus ring in the description's colour`, async () => {
            const page = await env.open();
            try {
                await (await page.input(ID.F)).focus();
                for (let i = 0; i < STOPS_TYPE1.indexOf(id); ++i)
                    await page.press('Tab');
                assert.equal(await focusedId(page), id);
                const ring = await page.page.evaluate(() => {
                    // The ring may be drawn by the focused element or by the control around it.
                    for (let el = document.activeElement; el && el !== document.body; el = el.parentElement) {
                        const s = getComputedStyle(el);
                        if (s.outlineStyle !== 'none' && parseFloat(s.outlineWidth) > 0)
                            return { color: s.outlineColor, width: s.outlineWidth };
                    }
                    return null;
                });
                assert.deepEqual(ring, RING);
            } finally {
                await page.close();
            }
        });
    }

    // The timing as the focused picture opens it, under no pointer.
    async function timingShown(page) {
        return page.page.evaluate(() => {
            const popup = document.getElementById('TimingPopup');
            return !!popup && window.__resonautTest.shown(popup);
        });
    }

    for (const [type, stops] of [[ID.type1, STOPS_TYPE1], [ID.type2, STOPS_TYPE2]]) {
        it(`the picture shown (#${type} checked), reached by Tab, opens its timing until Escape or the focus leaves`, async () => {
            const page = await env.open();
            try {
                await page.page.mouse.move(1200, 780);
                await page.fill(ID.F, '1');
                await page.fill(ID.R, '100');
                await page.click(ID.calculateC);
                await page.click(type);
                const picture = stops[stops.length - 1];
                await (await page.element(ID.link)).focus();
                await page.press('Tab');
                assert.equal(await focusedId(page), picture);
                assert.equal(await timingShown(page), true, 'the focus opens the timing');
                // For the eye: RESONAUT_SHOTS= keeps the picture ringed with its timing.
                if (process.env.RESONAUT_SHOTS)
                    await page.page.screenshot({ path: `${process.env.RESONAUT_SHOTS}/${env.name}-${picture}-focused.png` });
                await page.press('Escape');
                assert.equal(await timingShown(page), false, 'Escape closes the timing');
                assert.equal(await focusedId(page), picture, 'the focus stays on the picture');
                await page.page.keyboard.down('Shift');
                await page.press('Tab');
                await page.page.keyboard.up('Shift');
                assert.equal(await focusedId(page), ID.link);
                await page.press('Tab');
                assert.equal(await timingShown(page), true, 'the focus back on the picture opens it again');
                await page.press('Tab');
                assert.notEqual(await focusedId(page), picture);
                assert.equal(await timingShown(page), false, 'the focus leaving closes the timing');
            } finally {
                await page.close();
            }
        });
    }

    it('a click on the picture takes no focus and leaves the focus where it was', async () => {
        const page = await env.open();
        try {
            await (await page.input(ID.R)).focus();
            await page.click(ID.type1Picture);
            assert.equal(await focusedId(page), ID.R);
        } finally {
            await page.close();
        }
    });

    it('Tab into a field selects its whole text', async () => {
        const page = await env.open();
        try {
            await page.fill(ID.F, '1');
            await page.fill(ID.R, '100');
            await (await page.input(ID.F)).focus();
            await page.press('Tab');
            const selected = await (await page.input(ID.R)).evaluate(e => e.value.slice(e.selectionStart, e.selectionEnd));
            assert.equal(selected, '100');
            await page.page.keyboard.type('47');
            assert.equal(await page.text(ID.R), '47');
        } finally {
            await page.close();
        }
    });
});
