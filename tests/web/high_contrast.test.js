// The page under forced colours (Windows' high contrast), read from its
// pixels: every field's edge shows against the window's ground even empty,
// the checked type's ring is filled and the other's not, the voltage's arrows
// keep their triangles, the focus is ringed, and the result's field is marked
// apart from a plain one.
import { it } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { forEachBrowser, ROOT } from './lib/suite.js';
import { ID } from './lib/calculator.js';
import { readPng } from './lib/png.js';

const SHOTS = path.join(ROOT, 'build-web', 'high-contrast');
const FIELDS = [ID.F, ID.R, ID.C];

const same = (a, b) => a.every((v, i) => v === b[i]);

async function forceColors(page) {
    const cdp = await page.page.createCDPSession();
    await cdp.send('Emulation.setEmulatedMedia', { features: [{ name: 'forced-colors', value: 'active' }] });
    assert.equal(await page.evaluate(() => matchMedia('(forced-colors: active)').matches), true);
}

// The boxes of the elements the selectors name, in the page's pixels.
async function boxesOf(page, selectors) {
    return page.evaluate(list => Object.fromEntries(list.map(s => {
        const r = document.querySelector(s).getBoundingClientRect();
        return [s, { x: r.x, y: r.y, w: r.width, h: r.height }];
    })), selectors);
}

async function shot(page, name) {
    fs.mkdirSync(SHOTS, { recursive: true });
    const bytes = await page.page.screenshot({ path: path.join(SHOTS, `${name}.png`) });
    return readPng(Buffer.from(bytes));
}

// The pixels of a box's inside, `inset` pixels in from each side, that differ from `ground`.
function marked(png, box, inset, ground) {
    let count = 0;
    for (let y = Math.ceil(box.y + inset); y < box.y + box.h - inset; ++y)
        for (let x = Math.ceil(box.x + inset); x < box.x + box.w - inset; ++x)
            count += !same(png.at(x, y), ground);
    return count;
}

forEachBrowser('High contrast', env => {
    it('keeps the fields\' edges, the checked type, the arrows and the result under forced colours', async () => {
        const page = await env.open();
        try {
            await forceColors(page);
            const selectors = [...FIELDS.map(id => `#${id}`), `#${ID.voltage}`,
                `#${ID.type1} .indicator`, `#${ID.type2} .indicator`,
                `#${ID.voltage} .arrow.up`, `#${ID.voltage} .arrow.down`];
            const boxes = await boxesOf(page, selectors);
            const empty = await shot(page, 'empty');
            // The window's ground just above each field (they stand 6 pixels
            // apart) against the field's own top and left edges.
            for (const id of [...FIELDS, ID.voltage]) {
                const b = boxes[`#${id}`];
                const ground = empty.at(b.x + b.w / 2, b.y - 3);
                for (const [x, y, side] of [[b.x + b.w / 2, b.y, 'top'], [b.x, b.y + b.h / 2, 'left'],
                    [b.x + b.w / 2, b.y + b.h - 1, 'bottom']])
                    assert.ok(!same(empty.at(x, y), ground),
                        `#${id}'s ${side} edge ${empty.at(x, y)} is the window's ground ${ground}`);
            }
            // The rings: both drawn, the checked one's middle filled in its ring's ink.
            const ring = box => [box.x + 1, box.y + box.h / 2];
            const middle = box => [box.x + box.w / 2, box.y + box.h / 2];
            const checked = boxes[`#${ID.type1} .indicator`], unchecked = boxes[`#${ID.type2} .indicator`];
            const outside = empty.at(unchecked.x - 2, unchecked.y + unchecked.h / 2);
            assert.ok(!same(empty.at(...ring(unchecked)), outside), 'the unchecked type\'s ring is not drawn');
            assert.ok(!same(empty.at(...ring(checked)), outside), 'the checked type\'s ring is not drawn');
            assert.ok(same(empty.at(...middle(checked)), empty.at(...ring(checked))),
                `the checked type's middle ${empty.at(...middle(checked))} is not its ring's ink`);
            assert.ok(!same(empty.at(...middle(unchecked)), empty.at(...ring(unchecked))),
                'the unchecked type\'s middle is filled');
            // The arrows: a triangle inside each, apart from the arrow's own ground.
            for (const side of ['up', 'down']) {
                const b = boxes[`#${ID.voltage} .arrow.${side}`];
                const ground = empty.at(b.x + 2, b.y + 2);
                const triangle = marked(empty, b, 2, ground);
                assert.ok(triangle >= 6, `the ${side} arrow shows ${triangle} pixels of its triangle`);
            }

            // The focus ring, outside the focused field, apart from the window's ground.
            await page.focus(ID.F);
            const focused = await shot(page, 'focused');
            const f = boxes[`#${ID.F}`];
            const ringAt = [f.x - 1.5, f.y + f.h / 2];
            assert.ok(!same(focused.at(...ringAt), empty.at(...ringAt)),
                `no ring around the focused field: ${focused.at(...ringAt)} as unfocused`);

            await page.workedExample();
            const result = await shot(page, 'result');
            // A point of each field clear of its text: by its right edge.
            const inside = id => {
                const b = boxes[`#${id}`];
                return result.at(b.x + b.w - 4, b.y + b.h / 2);
            };
            assert.ok(!same(inside(ID.C), inside(ID.F)),
                `the result's field ${inside(ID.C)} is painted as the plain field ${inside(ID.F)}`);
            // Its digits in the mark's ink over the mark's ground, no plate between.
            const c = boxes[`#${ID.C}`];
            let onMark = 0, inked = 0;
            for (let y = Math.ceil(c.y + 4); y < c.y + c.h - 4; ++y)
                for (let x = Math.ceil(c.x + 3); x < c.x + 25; ++x)
                    same(result.at(x, y), inside(ID.C)) ? ++onMark : ++inked;
            assert.ok(onMark > 20 && inked > 20,
                `the result's digits show ${inked} pixels of ink among ${onMark} of the mark's ground`);
            const ground = result.at(c.x + 10, c.y - 3);
            assert.ok(!same(inside(ID.C), ground), `the result's field is the window's ground ${ground}`);
            // Typing withdraws the mark: the field is plain again.
            await page.type(ID.R, '0');
            const withdrawn = readPng(Buffer.from(await page.page.screenshot({ path: path.join(SHOTS, 'withdrawn.png') })));
            const again = id => { const b = boxes[`#${id}`]; return withdrawn.at(b.x + b.w - 4, b.y + b.h / 2); };
            assert.ok(same(again(ID.C), again(ID.F)), 'the result\'s mark stays after typing');
        } finally {
            await page.close();
        }
    });
}, { only: 'chromium', why: 'forced colours are emulated over the DevTools protocol (Emulation.setEmulatedMedia); WebDriver BiDi has no such command' });
