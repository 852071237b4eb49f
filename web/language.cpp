#include "web/language.h"

#include "core/translation.h"
#include "web/dom.h"

#include <cstdint>
#include <string>
#include <vector>

namespace resonaut::web {
namespace {

std::uint32_t Word(const std::string &bytes, std::size_t at, bool swapped)
{
    if (at + 4 > bytes.size())
        return 0;
    std::uint32_t w = 0;
    for (int i = 0; i < 4; ++i) {
        const auto byte = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]));
        w |= swapped ? byte << (8 * (3 - i)) : byte << (8 * i);
    }
    return w;
}

// The "Language:" field of a catalogue's header (the translation of the
// empty text), with "_" as the page's "-": "ru", "pt-BR"; empty where the
// file has none.
std::string CatalogueLanguage(const std::string &bytes)
{
    const std::uint32_t magic = Word(bytes, 0, false);
    const bool swapped = magic == 0xde120495u;
    if (magic != 0x950412deu && !swapped)
        return {};
    const std::uint32_t count = Word(bytes, 8, swapped);
    const std::uint32_t originals = Word(bytes, 12, swapped), translations = Word(bytes, 16, swapped);
    for (std::uint32_t i = 0; i < count && i < 1u << 20; ++i) {
        if (Word(bytes, originals + 8 * i, swapped) != 0)
            continue;  // not the empty text
        const std::uint32_t length = Word(bytes, translations + 8 * i, swapped);
        const std::uint32_t offset = Word(bytes, translations + 8 * i + 4, swapped);
        if (offset > bytes.size() || length > bytes.size() - offset)
            return {};
        const std::string header = bytes.substr(offset, length);
        const std::string field = "Language: ";
        const auto at = header.find(field);
        if (at == std::string::npos)
            return {};
        std::string language = header.substr(at + field.size(), header.find('\n', at) - at - field.size());
        for (char &c : language)
            if (c == '_')
                c = '-';
        return language;
    }
    return {};
}

}  // namespace

val CatalogueNamesFor(val languages)
{
    std::vector<std::string> tags;
    const int length = languages.isNull() || languages.isUndefined() ? 0 : languages["length"].as<int>();
    for (int i = 0; i < length; ++i)
        if (languages[i].isString())
            tags.push_back(languages[i].as<std::string>());
    val names = val::array();
    for (const std::string &name : CatalogueNames(tags))
        names.call<void>("push", name);
    return names;
}

void UseLanguage(val bytes)
{
    std::string language = "en";
    if (!bytes.isNull() && !bytes.isUndefined()) {
        const auto size = bytes["length"].as<std::size_t>();
        std::string file(size, '\0');
        val view(emscripten::typed_memory_view(size, reinterpret_cast<unsigned char *>(file.data())));
        view.call<void>("set", bytes);
        Catalogue catalogue = Catalogue::FromMessageFile(file);
        if (!catalogue.empty()) {
            const std::string named = CatalogueLanguage(file);
            if (!named.empty())
                language = named;
            UseCatalogue(std::move(catalogue));
        }
    }
    val root = Document()["documentElement"];
    root.set("lang", language);
}

}  // namespace resonaut::web
