// The catalogues the built site holds, read from the site itself (its
// locale/<language>/LC_MESSAGES/resonaut.mo files), never from a list of
// languages: a catalogue added to po/ is tested as soon as the site holds it.
import fs from 'node:fs';
import path from 'node:path';
import assert from 'node:assert/strict';

// The languages of the site's catalogues, as the site names them ("de", "pt_BR").
export function siteLanguages(site) {
    const folder = path.join(site, 'locale');
    if (!fs.existsSync(folder))
        return [];
    return fs.readdirSync(folder)
        .filter(language => fs.existsSync(path.join(folder, language, 'LC_MESSAGES', 'resonaut.mo')))
        .sort();
}

// The browser's language tag for a catalogue's name: "pt_BR" is "pt-BR".
export function browserTag(language) {
    return language.replace('_', '-');
}

// A GNU .mo file as a map from each English text to its translation.
export function readCatalogue(site, language) {
    const data = fs.readFileSync(path.join(site, 'locale', language, 'LC_MESSAGES', 'resonaut.mo'));
    const magic = data.readUInt32LE(0);
    assert.ok(magic === 0x950412de || magic === 0xde120495, `${language}: not a .mo file`);
    const u32 = offset => (magic === 0x950412de ? data.readUInt32LE(offset) : data.readUInt32BE(offset));
    const count = u32(8);
    const originals = u32(12);
    const translations = u32(16);
    const texts = new Map();
    for (let i = 0; i < count; ++i) {
        const text = (table, n) => data.toString('utf8', u32(table + 8 * n + 4), u32(table + 8 * n + 4) + u32(table + 8 * n));
        // A context comes before its text, joined by EOT; plural forms are joined by NUL.
        const english = text(originals, i).split('\u0000')[0];
        const translated = text(translations, i).split('\u0000')[0];
        if (english !== '')
            texts.set(english.slice(english.indexOf('\u0004') + 1), translated);
    }
    return {
        language,
        texts,
        // The translation of `english`; a text the catalogue lacks fails the test.
        t(english) {
            assert.ok(texts.has(english), `${language}: the catalogue has no "${english}"`);
            return texts.get(english);
        },
        // The English texts whose translation is `shown`.
        englishOf(shown) {
            return [...texts].filter(([, translated]) => translated === shown).map(([english]) => english);
        },
    };
}

// A text without its access key's mark: "&OK" and "キャンセル(&C)" as shown on a button.
export function withoutAccessKey(text) {
    return text.replace(/\s*\(&[^)]\)/, '').replace(/&(.)/g, '$1');
}
