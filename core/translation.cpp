#include "core/translation.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace resonaut {
namespace {

Catalogue &CurrentCatalogue()
{
    static Catalogue catalogue;
    return catalogue;
}

bool IsUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = byte < 0x80           ? 1
                                   : (byte >> 5) == 0x6  ? 2
                                   : (byte >> 4) == 0xE  ? 3
                                   : (byte >> 3) == 0x1E ? 4
                                                         : 0;
        if (length == 0 || (length == 2 && byte < 0xC2) || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

// The .mo file's 32-bit words, in the byte order its magic number shows.
class MessageFile {
public:
    explicit MessageFile(std::string_view bytes) : bytes_(bytes)
    {
        if (bytes_.size() < 28)
            return;
        const std::uint32_t magic = Word(0, false);
        if (magic == 0x950412DE)
            valid_ = true;
        else if (magic == 0xDE120495)
            valid_ = swapped_ = true;
    }

    bool valid() const { return valid_; }
    std::uint32_t count() const { return Word(8); }

    // The n-th string of the table at `tableOffset`, or nothing if it lies
    // outside the file.
    std::optional<std::string_view> String(std::uint32_t tableOffset, std::uint32_t n) const
    {
        const std::uint64_t entry = std::uint64_t{tableOffset} + std::uint64_t{n} * 8;
        if (entry + 8 > bytes_.size())
            return std::nullopt;
        const std::uint64_t length = Word(static_cast<std::size_t>(entry));
        const std::uint64_t offset = Word(static_cast<std::size_t>(entry + 4));
        if (offset + length >= bytes_.size())  // the string is followed by its NUL
            return std::nullopt;
        return bytes_.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
    }

    std::uint32_t Word(std::size_t at) const { return Word(at, swapped_); }

private:
    std::uint32_t Word(std::size_t at, bool swapped) const
    {
        std::uint32_t w = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const auto byte = static_cast<unsigned char>(bytes_[at + (swapped ? k : 3 - k)]);
            w = (w << 8) | byte;
        }
        return w;
    }

    std::string_view bytes_;
    bool valid_ = false;
    bool swapped_ = false;
};

// Whether a placeholder ("{0}" to "{9}") starts at `at`.
bool PlaceholderAt(std::string_view text, std::size_t at)
{
    return at + 2 < text.size() && text[at] == '{' && text[at + 1] >= '0' && text[at + 1] <= '9' && text[at + 2] == '}';
}

// The header says which character set the texts are in; only UTF-8 is read.
bool HeaderSaysUtf8(std::string_view header)
{
    std::string lower(header);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return lower.find("charset=utf-8") != std::string::npos;
}

// A field of the header ("Language: ru"), by its name at a line's start;
// empty where the header has none.
std::string HeaderField(std::string_view header, std::string_view name)
{
    for (std::size_t line = 0; line < header.size();) {
        const std::size_t end = std::min(header.find('\n', line), header.size());
        const std::string_view text = header.substr(line, end - line);
        if (text.size() > name.size() && text.substr(0, name.size()) == name && text[name.size()] == ':') {
            std::string_view value = text.substr(name.size() + 1);
            while (!value.empty() && value.front() == ' ')
                value.remove_prefix(1);
            return std::string(value);
        }
        line = end + 1;
    }
    return {};
}

}  // namespace

Catalogue Catalogue::FromMessageFile(std::string_view bytes)
{
    const MessageFile file(bytes);
    if (!file.valid())
        return {};
    Catalogue catalogue;
    bool utf8 = false;
    const std::uint32_t originals = file.Word(12), translations = file.Word(16);
    for (std::uint32_t n = 0; n < file.count(); ++n) {
        const std::optional<std::string_view> english = file.String(originals, n);
        const std::optional<std::string_view> translated = file.String(translations, n);
        if (!english || !translated)
            return {};
        if (english->empty()) {
            utf8 = HeaderSaysUtf8(*translated);
            catalogue.language_ = HeaderField(*translated, "Language");
            continue;
        }
        // A plural entry holds its forms after NULs; the texts here have none,
        // so the first form serves.
        const std::string_view key = english->substr(0, english->find('\0'));
        const std::string_view text = translated->substr(0, translated->find('\0'));
        if (!text.empty() && IsUtf8(key) && IsUtf8(text) && PlaceholdersOf(key) == PlaceholdersOf(text))
            catalogue.texts_.emplace(key, text);
    }
    return utf8 ? catalogue : Catalogue{};
}

std::string_view Catalogue::Translate(std::string_view english) const
{
    if (texts_.empty())
        return english;
    const auto found = texts_.find(english);
    return found == texts_.end() ? english : std::string_view(found->second);
}

void UseCatalogue(Catalogue catalogue) { CurrentCatalogue() = std::move(catalogue); }

std::string_view Translate(std::string_view english) { return CurrentCatalogue().Translate(english); }

std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    std::string text;
    text.reserve(pattern.size() + 32);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (PlaceholderAt(pattern, i)) {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '0');
            if (n < arguments.size()) {
                text += arguments.begin()[n];
                i += 2;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

namespace {

bool EndsWithStop(std::string_view text, bool fullWidthOnly)
{
    for (const std::string_view stop : {"\u3002", "\uFF01", "\uFF1F", ".", "!", "?"}) {
        if (fullWidthOnly && stop.size() == 1)
            break;
        if (text.ends_with(stop))
            return true;
    }
    return false;
}

}  // namespace

std::string EndSentence(std::string_view sentence)
{
    if (sentence.empty() || EndsWithStop(sentence, false))
        return std::string(sentence);
    // Translators: A sentence's end: {0} is the sentence, and the stop is the
    // language's own (Japanese and Chinese write "{0}。").
    return FillIn(Translate("{0}."), {sentence});
}

void AppendSentence(std::string &text, std::string_view sentence)
{
    if (!text.empty() && !EndsWithStop(text, true))
        text += ' ';
    text += sentence;
}

std::string PlaceholdersOf(std::string_view text)
{
    std::string numbers;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (PlaceholderAt(text, i))
            numbers += text[i + 1];
    std::sort(numbers.begin(), numbers.end());
    std::string all;
    for (const char n : numbers)
        all.append({'{', n, '}'});
    return all;
}

std::vector<std::string> CatalogueNames(std::span<const std::string> languages)
{
    std::vector<std::string> names;
    const auto add = [&names](std::string name) {
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(std::move(name));
    };
    for (const std::string &tag : languages) {
        // "ru_RU.UTF-8@euro" and "ru-RU" both name the language "ru" in the region "RU".
        std::string name = tag.substr(0, tag.find_first_of(".@"));
        std::replace(name.begin(), name.end(), '-', '_');
        const std::string language = name.substr(0, name.find('_'));
        if (language == "en" || language == "C" || language == "POSIX")
            break;
        if (language.empty() || !std::all_of(name.begin(), name.end(), [](unsigned char c) {
                return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
            }))
            continue;  // a name that is no language must not become a path
        add(name);
        // One catalogue serves each written form of a language: Brazilian
        // Portuguese every Portuguese reader, and Simplified Chinese the
        // mainland's, Singapore's and any Chinese not written in Traditional
        // characters, which never falls back to Simplified.
        if (language == "pt") {
            add("pt_BR");
        } else if (language == "zh") {
            const std::string rest = name.substr(language.size());
            const bool traditional = rest.find("Hant") != std::string::npos || rest.find("TW") != std::string::npos ||
                                     rest.find("HK") != std::string::npos || rest.find("MO") != std::string::npos;
            if (traditional)
                continue;
            add("zh_CN");
        }
        add(language);
    }
    return names;
}

ChosenCatalogue ChooseCatalogue(std::span<const std::string> languages,
                                const std::function<std::optional<std::string>(const std::string &name)> &load)
{
    for (const std::string &name : CatalogueNames(languages)) {
        const std::optional<std::string> bytes = load(name);
        if (!bytes)
            continue;
        // A broken catalogue is passed over as if missing: the window stays
        // in one language.
        if (Catalogue catalogue = Catalogue::FromMessageFile(*bytes); !catalogue.empty())
            return {name, std::move(catalogue)};
    }
    return {};
}

}  // namespace resonaut
