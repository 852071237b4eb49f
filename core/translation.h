#pragma once
// The texts the user sees and hears, in the user's language where its
// catalogue has them. The English texts in the sources are the keys; a
// catalogue is a GNU message catalogue (.mo) compiled from `po/<language>.po`.
// Without a catalogue, or for a text it lacks, the English text stands.

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace resonaut {

// Marks an English text for the catalogue where it is written down, in
// tables made before the user's language is known; `Translate` it where it
// is shown.
constexpr std::string_view ForTranslation(std::string_view english) { return english; }

class Catalogue {
public:
    Catalogue() = default;
    // The catalogue in a .mo file's bytes. A file that is not one, or not in
    // UTF-8, gives an empty catalogue; an entry that is not valid UTF-8 or
    // whose placeholders differ from its English text is left out, so that
    // text stays English.
    static Catalogue FromMessageFile(std::string_view bytes);

    bool empty() const { return texts_.empty(); }
    std::size_t size() const { return texts_.size(); }
    // The text in the catalogue's language, or `english` itself.
    std::string_view Translate(std::string_view english) const;
    // The language its header names ("ru", "pt_BR"); empty where it names none.
    const std::string &Language() const { return language_; }

private:
    std::map<std::string, std::string, std::less<>> texts_;
    std::string language_;
};

// The catalogue every text is translated by, set once at start before any
// text is made; until then, and with an empty one, everything is English.
void UseCatalogue(Catalogue catalogue);
std::string_view Translate(std::string_view english);

// `pattern` with {0}, {1}... replaced by the arguments in that order; a
// placeholder without an argument stays as it is. Translations move the
// placeholders where their language puts them.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments);
// `sentence` ended as the user's language ends one ("." in English, "。" in
// Japanese and Chinese), unless it ends with a stop already.
std::string EndSentence(std::string_view sentence);
// `sentence` after the sentences of `text`: a space between them, as the
// Latin and Cyrillic scripts write it, and none after a full-width stop.
void AppendSentence(std::string &text, std::string_view sentence);
// The placeholders of a text, sorted ("{0}{1}"): what a translation must keep.
std::string PlaceholdersOf(std::string_view text);

// The catalogue names to try for the user's languages in their order of
// preference ("ru-RU", "ru_RU.UTF-8@euro", "de"): the language with its
// region ("ru_RU"), then alone ("ru"). Every Portuguese tries pt_BR before
// "pt"; Chinese tries zh_CN before "zh" unless it is written in Traditional
// characters (zh_TW, zh_HK, zh_MO, zh-Hant), which takes only a catalogue of
// its own. An English language, "C" or "POSIX" ends the list, since English
// needs no catalogue and is preferred there.
std::vector<std::string> CatalogueNames(std::span<const std::string> languages);

// The first catalogue `load` finds for the user's languages that reads as
// one; empty (English) if there is none. `load` gives a catalogue's bytes
// by its name, or nothing.
struct ChosenCatalogue {
    std::string name;  // empty: English
    Catalogue catalogue;
};
ChosenCatalogue ChooseCatalogue(std::span<const std::string> languages,
                                const std::function<std::optional<std::string>(const std::string &name)> &load);

}  // namespace resonaut
