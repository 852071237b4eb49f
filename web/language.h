#pragma once
// The user's language as the browser gives it: the catalogue names to fetch
// for the browser's preferred languages, and of the catalogues fetched the
// first that reads put to use, as on the desktop, the page's language
// following it.

#include <emscripten/val.h>

namespace resonaut::web {

// A JavaScript array of the catalogue names for `languages` (an array of
// BCP 47 tags, navigator.languages), in the order they are tried.
emscripten::val CatalogueNamesFor(emscripten::val languages);

// Of `catalogues` (an object of .mo files' bytes as Uint8Arrays by their
// names, those the site holds and that arrived), the first for `languages`
// that reads becomes the one every text is translated by, and <html lang>
// its language; English where none reads.
void UseLanguage(emscripten::val languages, emscripten::val catalogues);

}  // namespace resonaut::web
