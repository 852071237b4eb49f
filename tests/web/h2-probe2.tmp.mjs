import { launch } from './lib/browsers.js';
import { openCalculator, ID } from './lib/calculator.js';
const browser = await launch(process.env.B || 'chromium');
const page = await openCalculator(browser, 'http://127.0.0.1:8741/', { name: 'chromium' });
const script = process.argv[2];
const f = new Function('page', 'ID', 'return (async () => {' + script + '})()');
try { console.log(JSON.stringify(await f(page, ID))); } catch (e) { console.log('ERR', e.message); }
console.log(page.consoleLines.join('\n'));
if (process.env.SHOT) await page.page.screenshot({ path: process.env.SHOT });
await browser.close();
