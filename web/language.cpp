/*
 * Links the browser's language list to the core's choice of catalogue. CatalogueNamesFor gives the
 * names that may serve the languages; UseLanguage takes the languages with the file bytes keyed by
 * such names, installs the chosen catalogue and sets the page's lang to match.
 */
#include "web/language.h"

#include "core/translation.h"
#include "web/dom.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace resonaut::web {
namespace {

std::vector<std::string> Tags(const val &languages)
{
    std::vector<std::string> tags;
    // A missing list counts as empty, and entries that are not strings are skipped with the order
    // kept.
    const int length = languages.isNull() || languages.isUndefined() ? 0 : languages["length"].as<int>();
    for (int i = 0; i < length; ++i)
        if (languages[i].isString())
            tags.push_back(languages[i].as<std::string>());
    return tags;
}

}  // namespace

val CatalogueNamesFor(val languages)
{
    val names = val::array();
    for (const std::string &name : CatalogueNames(Tags(languages)))
        names.call<void>("push", name);
    return names;
}

void UseLanguage(val languages, val catalogues)
{
    const auto fetched = [&catalogues](const std::string &name) -> std::optional<std::string> {
        if (catalogues.isNull() || catalogues.isUndefined())
            return std::nullopt;
        const val bytes = catalogues[name];
        // A name without an entry reads as undefined and fails this test too.
        if (!bytes.instanceof (val::global("Uint8Array")))
            return std::nullopt;
        const auto size = bytes["length"].as<std::size_t>();
        std::string file(size, '\0');
        // The view is a window onto the string's own memory, so set copies the bytes straight into
        // it. It is used at once, because growth of the WebAssembly memory would detach it.
        val view(emscripten::typed_memory_view(size, reinterpret_cast<unsigned char *>(file.data())));
        view.call<void>("set", bytes);
        return file;
    };
    ChosenCatalogue chosen = ChooseCatalogue(Tags(languages), fetched);
    // The header's "ru", "pt_BR" as the page's "ru", "pt-BR".
    std::string language = chosen.catalogue.Language();
    std::replace(language.begin(), language.end(), '_', '-');
    // Tested before the catalogue is moved away below.
    if (chosen.catalogue.empty() || language.empty())
        language = "en";
    UseCatalogue(std::move(chosen.catalogue));
    val root = Document()["documentElement"];
    root.set("lang", language);
}

}  // namespace resonaut::web
