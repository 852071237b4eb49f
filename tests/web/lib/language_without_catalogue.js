// The tests' language without a catalogue, as the desktop's tests name it
// (tests/data/locale_without_catalogue.txt): a language the site holds no
// catalogue for and never will, so that a page in it is today's English.
import { readFileSync } from 'node:fs';

const FILE = new URL('../../data/locale_without_catalogue.txt', import.meta.url);
const locale = readFileSync(FILE, 'utf8').split('\n').find(line => /^[a-z]+_[A-Z]+$/.test(line));
if (!locale)
    throw new Error(`${FILE.pathname} names no locale`);

// As a language tag ("ll-CC"): for navigator.languages and a browser's preferred language.
export const LOCALE_WITHOUT_CATALOGUE = locale.replace('_', '-');
// The language alone ("ll"): for a catalogue's name.
export const LANGUAGE_WITHOUT_CATALOGUE = locale.split('_')[0];
