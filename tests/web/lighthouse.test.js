// Lighthouse (pinned in the lockfile), the audit the browsers' own tools
// run: the page's accessibility scores 100, at the desktop's size and at
// phone size, with every audit it weighs passed.
import { it } from 'node:test';
import assert from 'node:assert/strict';
import lighthouse from 'lighthouse';
import { forEachBrowser } from './lib/suite.js';

const FORMS = [
    { name: 'desktop', settings: { formFactor: 'desktop', screenEmulation: { mobile: false, width: 1280, height: 800,
                                                                         deviceScaleFactor: 1, disabled: false } } },
    { name: 'phone', settings: { formFactor: 'mobile', screenEmulation: { mobile: true, width: 360, height: 640,
                                                                       deviceScaleFactor: 2, disabled: false } } },
];

forEachBrowser('Lighthouse over the page', env => {
    for (const form of FORMS) {
        it(`accessibility 100 (${form.name})`, async () => {
            const port = Number(new URL(env.browser.wsEndpoint()).port);
            const result = await lighthouse(env.server.url, { port, output: 'json', logLevel: 'error' }, {
                extends: 'lighthouse:default',
                settings: { onlyCategories: ['accessibility'], throttlingMethod: 'provided', ...form.settings },
            });
            const category = result.lhr.categories.accessibility;
            const failed = category.auditRefs
                .filter(ref => ref.weight > 0 && result.lhr.audits[ref.id].score !== null
                               && result.lhr.audits[ref.id].score < 1)
                .map(ref => `${ref.id}: ${result.lhr.audits[ref.id].title}`);
            assert.deepEqual(failed, []);
            assert.equal(category.score, 1);
        });
    }
}, { only: 'chromium', why: 'Lighthouse audits Chromium over its DevTools protocol' });
