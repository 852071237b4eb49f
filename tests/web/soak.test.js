// A seeded random soak of the page: typing, clicks, steps of the voltage,
// changes of type and calculations, each dialog answered OK. After every step
// the page still answers and its invariants hold: no refused character in a
// field, a field changes only by typing into it or as a result, at most one
// result highlighted and it is the last calculation's, the voltage within
// its limits, no uncaught error. SOAK_SEED=... replays a run, SOAK_STEPS=...
// sets its length.
import { it } from 'node:test';
import assert from 'node:assert/strict';
import { forEachBrowser } from './lib/suite.js';
import { ID, RESULT_GREEN } from './lib/calculator.js';

const SEED = process.env.SOAK_SEED ? Number(process.env.SOAK_SEED) >>> 0 : (Math.random() * 2 ** 32) >>> 0;
const STEPS = Number(process.env.SOAK_STEPS ?? 150);

// mulberry32: small, and the same sequence for a seed on any machine.
function generator(seed) {
    let a = seed >>> 0;
    return () => {
        a = (a + 0x6D2B79F5) >>> 0;
        let t = a;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 2 ** 32;
    };
}

const KEYS = ['0', '1', '5', '9', '.', ',', 'Backspace', 'Delete', '-', 'e', 'k', 'ArrowLeft', 'ArrowUp', 'ArrowDown', 'Home', 'End'];
const FIELDS = ['F', 'R', 'C'];

// The page's state in one round trip.
async function state(page) {
    return page.page.evaluate((ids, green) => {
        const t = window.__resonautTest;
        const field = id => t.inputOf(id);
        const texts = { F: field(ids.F).value, R: field(ids.R).value, C: field(ids.C).value };
        const lit = ['F', 'R', 'C'].filter(k => getComputedStyle(field(ids[k])).backgroundColor === green).join('');
        const spin = field(ids.voltage);
        return { texts, lit, voltage: spin.value, value: Number(spin.getAttribute('aria-valuenow')), dialogs: t.dialogs().length };
    }, ID, RESULT_GREEN);
}

forEachBrowser('random soak', env => {
    it(`${STEPS} random steps from seed ${SEED} (replay with SOAK_SEED=${SEED})`, async () => {
        console.log(`soak seed ${SEED} (replay with SOAK_SEED=${SEED})`);
        const random = generator(SEED);
        const pick = list => list[Math.floor(random() * list.length)];
        const page = await env.open();
        const log = [];
        let last = '';  // the kind of the last calculation that gave a result: '', 'C' or 'R'
        let dialogsSeen = 0;
        try {
            await page.evaluate(() => true);
            let before = await state(page);
            for (let step = 0; step < STEPS; ++step) {
                const roll = Math.floor(random() * 10);
                let action;
                if (roll < 6) {
                    const target = random() < 0.8 ? pick(FIELDS) : 'voltage';
                    const keys = Array.from({ length: 1 + Math.floor(random() * 3) }, () => pick(KEYS));
                    action = { kind: 'type', target, keys };
                    await page.focus(ID[target]);
                    for (const key of keys)
                        await page.press(key);
                } else if (roll === 6) {
                    action = { kind: 'calculate', result: 'C' };
                    await page.click(ID.calculateC);
                } else if (roll === 7) {
                    action = { kind: 'calculate', result: 'R' };
                    await page.click(ID.calculateR);
                } else if (roll === 8) {
                    action = { kind: 'type change', to: pick([ID.type1, ID.type2]) };
                    await page.click(action.to);
                } else {
                    action = { kind: 'arrow key', key: pick(['ArrowUp', 'ArrowDown']) };
                    await page.focus(ID.voltage);
                    await page.press(action.key);
                }
                log.push(`${step}: ${JSON.stringify(action)}`);
                const where = () => `seed ${SEED}, step ${step}; last steps:\n${log.slice(-8).join('\n')}`;

                // Every dialog that comes is answered OK, one after the other.
                let answered = 0;
                for (let s = await state(page); s.dialogs > 0; s = await state(page)) {
                    assert.equal(s.dialogs, 1, `two dialogs at once (${where()})`);
                    const [dialog] = await page.dialogs();
                    assert.equal(dialog.role, 'alertdialog', where());
                    assert.deepEqual(dialog.buttons, ['OK', 'Abort'], where());
                    // Closed, whether or not the next one is up already.
                    await page.page.evaluate(() => {
                        window.__dialogClosed = false;
                        document.getElementById('ErrorDialog')
                            .addEventListener('close', () => { window.__dialogClosed = true; }, { once: true });
                    });
                    await page.answer('OK');
                    await page.page.waitForFunction(() => window.__dialogClosed, { timeout: 5000 });
                    ++answered;
                    assert.ok(answered <= 2, `more than two dialogs for one step (${where()})`);
                }
                dialogsSeen += answered;

                const after = await state(page);
                for (const k of FIELDS)
                    assert.match(after.texts[k], /^[0-9]*\.?[0-9]*$/, `${k} holds ${JSON.stringify(after.texts[k])} (${where()})`);
                assert.match(after.voltage, /^[-+0-9]*$/, `the voltage holds ${JSON.stringify(after.voltage)} (${where()})`);
                assert.ok(after.value >= 5 && after.value <= 15, `the voltage's value ${after.value} (${where()})`);
                assert.ok(['', 'C', 'R'].includes(after.lit), `highlighted: ${after.lit} (${where()})`);

                // Which fields could change, and how.
                const changed = FIELDS.filter(k => after.texts[k] !== before.texts[k]);
                if (action.kind === 'type' && action.target !== 'voltage') {
                    assert.ok(changed.every(k => k === action.target), `typing into ${action.target} changed ${changed} (${where()})`);
                } else if (action.kind === 'calculate') {
                    assert.ok(changed.every(k => k === action.result), `Calculate ${action.result} changed ${changed} (${where()})`);
                    if (after.lit === action.result)
                        last = action.result;
                    if (answered > 0)
                        assert.deepEqual(after.texts, before.texts, `a failed calculation changed a field (${where()})`);
                } else {
                    // A repeat writes the last calculation's result only.
                    assert.ok(changed.every(k => k === last), `a repeat changed ${changed}, last calculation ${last} (${where()})`);
                }
                if (after.lit)
                    assert.equal(after.lit, last, `${after.lit} lit, last calculation ${last} (${where()})`);
                before = after;
            }
            assert.deepEqual(page.errors, [], `uncaught errors (seed ${SEED})`);
            console.log(`soak: ${STEPS} steps, ${dialogsSeen} dialogs answered, last calculation ${last || 'none'}`);
        } finally {
            await page.close();
        }
    });
});
