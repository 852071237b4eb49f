// The page on any screen: the desktop's 461 × 232 layout on a wide screen and
// at 200 % zoom (pictures drawn as SVG, sharp at any scale); at phone size
// with touch (360 × 640) and at 320 CSS px wide, the whole calculator usable
// with no sideways scroll, targets of at least 24 × 24 and no text smaller
// than the desktop's; a note and the timing opened by a tap and closed by a
// tap elsewhere.
import { it } from 'node:test';
import assert from 'node:assert/strict';
import { forEachBrowser } from './lib/suite.js';
import { ID } from './lib/calculator.js';

// The window description's boxes, in the window's client pixels at 96 dpi.
const BOXES = [
    { id: ID.F, box: [41, 47, 121, 21] },
    { id: ID.R, box: [41, 74, 121, 21] },
    { id: ID.C, box: [41, 101, 121, 21] },
    { id: ID.calculateC, box: [40, 128, 122, 25] },
    { id: ID.calculateR, box: [40, 155, 122, 25] },
    { id: ID.voltage, box: [277, 9, 50, 25] },
    { id: ID.type1Picture, box: [221, 47, 234, 136] },
];
// Labels and the like grow with their captions: their places only.
const PLACES = [
    { id: 'Label1', at: [8, 47] }, { id: 'Label2', at: [8, 74] }, { id: 'Label3', at: [8, 101] },
    { id: ID.type1, at: [40, 9] }, { id: ID.type2, at: [112, 9] }, { id: 'Label7', at: [221, 9] },
    { id: ID.link, at: [8, 189] },
];
const WINDOW = { width: 461, height: 232 };

const DESKTOP = { width: 1280, height: 800 };
const PHONE = { width: 360, height: 640, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };
const NARROW = { width: 320, height: 256 };  // 400 % of 1280 × 1024
const ZOOMED = { width: 640, height: 400, deviceScaleFactor: 2 };  // 200 % of 1280 × 800

// Every control's element in the page: [id, x, y, width, height], from the element with the id.
async function boxes(page) {
    return page.page.evaluate(ids => Object.fromEntries(ids.map(id => {
        let el = document.getElementById(id);
        if (!el)
            return [id, null];
        // The spin edit's box holds its text and its arrows.
        if (el.getAttribute('role') === 'spinbutton' && el.parentElement.id !== 'calculator')
            el = el.parentElement;
        const r = el.getBoundingClientRect();
        return [id, [r.x, r.y, r.width, r.height]];
    })), [...BOXES.map(b => b.id), ...PLACES.map(p => p.id)]);
}

// The window's frame: the ancestor of the fields of the window's size.
async function windowBox(page) {
    return page.page.evaluate(({ width, height }) => {
        for (let el = document.getElementById('edF'); el; el = el.parentElement) {
            const r = el.getBoundingClientRect();
            if (Math.abs(r.width - width) <= 1 && Math.abs(r.height - height) <= 1)
                return [r.x, r.y, r.width, r.height];
        }
        return null;
    }, WINDOW);
}

async function checkDesktopLayout(page) {
    const frame = await windowBox(page);
    assert.ok(frame, `no element of ${WINDOW.width} × ${WINDOW.height} holds the fields`);
    const found = await boxes(page);
    for (const { id, box } of BOXES) {
        const [x, y, w, h] = found[id];
        const at = [x - frame[0], y - frame[1], w, h].map(Math.round);
        assert.ok(at.every((v, i) => Math.abs(v - box[i]) <= 1), `#${id} at ${at} instead of ${box}`);
    }
    for (const { id, at: place } of PLACES) {
        const [x, y] = found[id];
        const at = [x - frame[0], y - frame[1]].map(Math.round);
        assert.ok(at.every((v, i) => Math.abs(v - place[i]) <= 1), `#${id} at ${at} instead of ${place}`);
    }
}

// The text's font sizes by control id.
async function fontSizes(page) {
    return page.page.evaluate(ids => Object.fromEntries(ids.map(id => {
        const el = window.__resonautTest.inputOf(id);
        return [id, parseFloat(getComputedStyle(el).fontSize)];
    })), [...BOXES.map(b => b.id).filter(id => id !== ID.type1Picture), ...PLACES.map(p => p.id)]);
}

// The targets that take a pointer or a finger, with their sizes.
async function targets(page) {
    return page.page.evaluate(() => [...document.querySelectorAll(
        'input, button, a[href], select, textarea, [role="button"], [role="radio"], [role="spinbutton"], [role="menuitem"], [tabindex]:not([tabindex="-1"])')]
        .filter(e => window.__resonautTest.shown(e) || (e.matches('input[type="radio"]') && e.closest('label')))
        .map(e => {
            // A radio button's target is its label, which takes its clicks.
            const target = e.matches('input[type="radio"]') && e.closest('label') ? e.closest('label') : e;
            const r = target.getBoundingClientRect();
            return { what: `${e.tagName.toLowerCase()}#${e.id || target.id}`, width: r.width, height: r.height };
        }));
}

async function noSidewaysScroll(page, width) {
    const scroll = await page.page.evaluate(() => document.documentElement.scrollWidth);
    assert.ok(scroll <= width, `the page is ${scroll} px wide on a screen of ${width}`);
}

async function tapOn(page, element) {
    const box = await element.boundingBox();
    await page.page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}

// A spot with nothing on it: a tap there is a tap elsewhere.
async function tapElsewhere(page) {
    const spot = await page.page.evaluate(() => {
        for (let y = window.innerHeight - 4; y > 0; y -= 8)
            for (let x = 4; x < window.innerWidth; x += 8) {
                const hit = document.elementFromPoint(x, y);
                if (!hit || hit === document.body || hit === document.documentElement || hit.id === 'calculator')
                    return { x, y };
            }
        return { x: 2, y: 2 };
    });
    await page.page.touchscreen.tap(spot.x, spot.y);
}

// The description's colours (0xBBGGRR there): the window's ground 0x4E4E4E,
// white captions on it, the link 0xFBCEBD, fields white with black text.
const COLOURS = [
    { id: 'calculator', property: 'backgroundColor', colour: 'rgb(78, 78, 78)' },
    { id: 'Label1', property: 'color', colour: 'rgb(255, 255, 255)' },
    { id: 'Label7', property: 'color', colour: 'rgb(255, 255, 255)' },
    { id: ID.type1, property: 'color', colour: 'rgb(255, 255, 255)' },
    { id: ID.link, property: 'color', colour: 'rgb(189, 206, 251)' },
    { id: ID.F, property: 'backgroundColor', colour: 'rgb(255, 255, 255)' },
    { id: ID.F, property: 'color', colour: 'rgb(0, 0, 0)' },
];

forEachBrowser('screens', env => {
    it('the description\'s colours', async () => {
        const page = await env.open({ viewport: DESKTOP });
        try {
            for (const { id, property, colour } of COLOURS) {
                const found = await page.page.evaluate((i, p) => getComputedStyle(document.getElementById(i))[p], id, property);
                assert.equal(found, colour, `#${id} ${property}`);
            }
        } finally {
            await page.close();
        }
    });

    it('a wide screen shows the desktop layout', async () => {
        const page = await env.open({ viewport: DESKTOP });
        try {
            await checkDesktopLayout(page);
        } finally {
            await page.close();
        }
    });

    it('at 200 % zoom the layout stays and the pictures are SVG, drawn at the screen\'s pixels', async () => {
        const page = await env.open({ viewport: ZOOMED });
        try {
            await checkDesktopLayout(page);
            await noSidewaysScroll(page, ZOOMED.width);
            const pictures = await page.page.evaluate(ids => ids.map(id => {
                const el = document.getElementById(id);
                return { svg: el.matches('svg') || !!el.querySelector('svg'), raster: !!el.querySelector('canvas, img') };
            }), [ID.type1Picture, ID.type2Picture]);
            assert.deepEqual(pictures, [{ svg: true, raster: false }, { svg: true, raster: false }]);
            assert.equal(await page.page.evaluate(() => window.devicePixelRatio), 2);
        } finally {
            await page.close();
        }
    });

    for (const [name, screen] of [['360 × 640 with touch', PHONE], ['320 CSS px wide', NARROW]]) {
        it(`${name}: no sideways scroll, targets of 24 × 24 at least, no text smaller than the desktop's`, async () => {
            const desktop = await env.open({ viewport: DESKTOP });
            const desktopSizes = await fontSizes(desktop);
            await desktop.close();
            const page = await env.open({ viewport: screen });
            try {
                await noSidewaysScroll(page, screen.width);
                const small = (await targets(page)).filter(t => t.width < 24 || t.height < 24);
                assert.deepEqual(small, [], 'targets smaller than 24 × 24');
                const sizes = await fontSizes(page);
                for (const [id, size] of Object.entries(desktopSizes))
                    assert.ok(sizes[id] >= size, `#${id}: ${sizes[id]} px text, ${size} px on the desktop`);
                const outside = Object.entries(await boxes(page))
                    .filter(([, b]) => b && (b[0] < -0.5 || b[0] + b[2] > screen.width + 0.5));
                assert.deepEqual(outside, [], 'controls beyond the screen\'s width');
            } finally {
                await page.close();
            }
        });
    }

    it('360 × 640 with touch: taps type, calculate, open a note and the timing, and a tap elsewhere closes them', async () => {
        const page = await env.open({ viewport: PHONE });
        try {
            await tapOn(page, await page.input(ID.F));
            await page.page.keyboard.type('1');
            await tapOn(page, await page.input(ID.R));
            await page.page.keyboard.type('100');
            await tapOn(page, await page.element(ID.calculateC));
            assert.equal(await page.text(ID.C), '5400');

            await tapOn(page, await page.input(ID.C));
            await page.page.waitForFunction(() => window.__resonautTest.shownWithText('Standard capacitors near 5.4 nF').length > 0,
                                            { timeout: 5000 });
            await tapElsewhere(page);
            await page.page.waitForFunction(() => window.__resonautTest.shownWithText('Standard capacitors near 5.4 nF').length === 0,
                                            { timeout: 5000 });

            await tapOn(page, await page.element(ID.type1Picture));
            await page.page.waitForFunction(() => {
                const p = document.getElementById('TimingPopup');
                return p && window.__resonautTest.shown(p);
            }, { timeout: 5000 });
            await noSidewaysScroll(page, PHONE.width);
            await tapElsewhere(page);
            await page.page.waitForFunction(() => {
                const p = document.getElementById('TimingPopup');
                return !p || !window.__resonautTest.shown(p);
            }, { timeout: 5000 });
            assert.equal(await page.text(ID.C), '5400');
            assert.deepEqual(await page.dialogs(), []);
        } finally {
            await page.close();
        }
    });

    it('320 CSS px wide: the calculation by mouse and keyboard', async () => {
        const page = await env.open({ viewport: NARROW });
        try {
            await page.workedExample();
            await noSidewaysScroll(page, NARROW.width);
        } finally {
            await page.close();
        }
    });
});
