// The system clipboard as the tests reach it. Chromium: through the
// clipboard API with the site granted its permissions. Firefox, which grants
// no clipboard-read to a driver: through a plain text area of a scratch page,
// copied from and pasted into with the keyboard.
const SCRATCH = 'data:text/html;charset=utf-8,<textarea id="t" rows="4" cols="40"></textarea>';

async function scratchPage(calculator) {
    const owner = calculator.context ?? calculator.page.browser();
    const scratch = await owner.newPage();
    await scratch.goto(SCRATCH);
    await scratch.focus('#t');
    return scratch;
}

export async function grantClipboard(calculator) {
    if (calculator.browserName !== 'chromium' || !calculator.context)
        return;
    const origin = new URL(calculator.page.url()).origin;
    await calculator.context.overridePermissions(origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
}

export async function readClipboard(calculator) {
    if (calculator.browserName === 'chromium') {
        await grantClipboard(calculator);
        await calculator.page.bringToFront();
        return calculator.page.evaluate(() => navigator.clipboard.readText());
    }
    const scratch = await scratchPage(calculator);
    try {
        await scratch.keyboard.down('Shift');
        await scratch.keyboard.press('Insert');
        await scratch.keyboard.up('Shift');
        return await scratch.$eval('#t', t => t.value);
    } finally {
        await scratch.close();
        await calculator.page.bringToFront();
    }
}

export async function writeClipboard(calculator, text) {
    if (calculator.browserName === 'chromium') {
        await grantClipboard(calculator);
        await calculator.page.bringToFront();
        await calculator.page.evaluate(t => navigator.clipboard.writeText(t), text);
        return;
    }
    const scratch = await scratchPage(calculator);
    try {
        await scratch.$eval('#t', (t, v) => { t.value = v; t.select(); }, text);
        await scratch.keyboard.down('Control');
        await scratch.keyboard.press('Insert');
        await scratch.keyboard.up('Control');
    } finally {
        await scratch.close();
        await calculator.page.bringToFront();
    }
}

// Shift+Insert, the paste that the value fields leave to the browser.
export async function pasteByKeyboard(calculator) {
    const { keyboard } = calculator.page;
    await keyboard.down('Shift');
    await keyboard.press('Insert');
    await keyboard.up('Shift');
}
