// The page in a browser whose preferred language is Russian: the captions,
// names, words and dialog from the desktop's Russian catalogue, and the
// decimal comma of the browser's number format.
import { it } from 'node:test';
import assert from 'node:assert/strict';
import { forEachBrowser } from './lib/suite.js';
import { ID } from './lib/calculator.js';

const CAPTIONS = [
    { id: ID.calculateC, caption: 'Рассчитать C' },
    { id: ID.calculateR, caption: 'Рассчитать R' },
    { id: ID.type1, caption: 'Тип 1' },
    { id: ID.type2, caption: 'Тип 2' },
    { id: 'Label4', caption: 'пФ' },
    { id: 'Label5', caption: 'кОм' },
    { id: 'Label6', caption: 'кГц' },
    { id: 'Label8', caption: 'В' },
];

const NAMES = [
    { id: ID.F, name: 'F = частота, кГц' },
    { id: ID.R, name: 'R = сопротивление, кОм' },
    { id: ID.C, name: 'C = ёмкость, пФ' },
    { id: ID.voltage, name: 'Vdd = напряжение питания, В' },
    { id: ID.link, name: 'Посетите сайт: https://resonaut.io' },
];

forEachBrowser('the page in Russian', env => {
    it('the browser\'s language is Russian, with a decimal comma', async () => {
        const page = await env.open();
        try {
            const facts = await page.page.evaluate(() => ({ language: navigator.language, decimal: (1.5).toLocaleString(navigator.language) }));
            assert.match(facts.language, /^ru/);
            assert.equal(facts.decimal, '1,5');
        } finally {
            await page.close();
        }
    });

    it('captions and names from the Russian catalogue', async () => {
        const page = await env.open();
        try {
            for (const { id, caption } of CAPTIONS) {
                const shown = await page.page.$eval(`#${id}`, e => e.innerText.trim());
                assert.equal(shown, caption, `#${id}`);
            }
            for (const { id, name } of NAMES) {
                const label = await (await page.input(id)).evaluate(e => e.getAttribute('aria-label')
                    ?? [...(e.labels ?? [])].map(l => l.textContent).join(' '));
                assert.equal(label, name, `#${id}`);
            }
            const link = await page.page.$eval(`#${ID.link}`, e => e.innerText.trim());
            assert.ok(link.startsWith('Посетите сайт: https://'), link);
        } finally {
            await page.close();
        }
    });

    it('a point typed writes the comma; 1,5 and 100 give 3600; Type 2 gives 88,89 for R, said in Russian', async () => {
        const page = await env.open();
        try {
            await page.type(ID.F, '1.5');
            assert.equal(await page.text(ID.F), '1,5');
            await page.fill(ID.R, '100');
            await page.click(ID.calculateC);
            assert.equal(await page.text(ID.C), '3600');
            await page.page.waitForFunction(() => document.getElementById('ResultAnnouncement')?.textContent === 'Ёмкость 3600 пФ',
                                            { timeout: 5000 });
            await page.click(ID.type2);
            await page.fill(ID.F, '1');
            await page.fill(ID.R, '');
            await page.fill(ID.C, '5400');
            await page.click(ID.calculateR);
            assert.equal(await page.text(ID.R), '88,89');
            await page.page.waitForFunction(() => document.getElementById('ResultAnnouncement')?.textContent === 'Сопротивление 88,89 кОм',
                                            { timeout: 5000 });
        } finally {
            await page.close();
        }
    });

    it('the refused key\'s word speaks of the decimal comma', async () => {
        const page = await env.open();
        try {
            await page.type(ID.R, '4k');
            await page.page.waitForFunction(t => document.getElementById('KeyHint')?.textContent === t, { timeout: 5000 },
                                            'кОм: только цифры и одна десятичная запятая (4к7 — это 4,7)');
        } finally {
            await page.close();
        }
    });

    it('the error dialog in Russian', async () => {
        const page = await env.open();
        try {
            await page.fill(ID.F, '1');
            await page.fill(ID.R, '0');
            await page.click(ID.calculateC);
            const dialog = await page.waitDialog();
            const message = await page.page.$eval('#ErrorDialogMessage', e => e.textContent);
            assert.equal(message, 'Деление на ноль в операции с плавающей точкой.\n\n'
                + 'Нажмите «ОК», чтобы продолжить с риском повредить данные.\nНажмите «Прервать», чтобы завершить программу.');
            assert.deepEqual(dialog.buttons, ['ОК', 'Прервать']);
            await page.answer('ОК');
            await page.waitNoDialog();
        } finally {
            await page.close();
        }
    });
}, { lang: 'ru-RU' });
