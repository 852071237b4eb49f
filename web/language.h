#pragma once
// The user's language as the browser gives it: the catalogue names to try
// for the browser's preferred languages, and the chosen catalogue put to use,
// the page's language following it.

#include <emscripten/val.h>

namespace resonaut::web {

// A JavaScript array of the catalogue names for `languages` (an array of
// BCP 47 tags, navigator.languages), in the order to try them.
emscripten::val CatalogueNamesFor(emscripten::val languages);

// The catalogue in `bytes` (a Uint8Array of a .mo file; null for English)
// becomes the one every text is translated by, and <html lang> its language.
void UseLanguage(emscripten::val bytes);

}  // namespace resonaut::web
