// Writes what the site's static files take from the core, as NAME=value
// lines, for the build to fill in the page and the manifest: the window's
// title from its description as it stands and as HTML, its ground colour,
// and the page's sentences for a calculator that cannot start, as HTML
// paragraphs in English and in each language given as LANGUAGE=CATALOGUE
// (the texts stay the catalogues').
#include "core/translation.h"
#include "core/window/color.h"
#include "core/window/markup_text.h"
#include "core/window/window_description.h"
#include "web/page_texts.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using resonaut::Catalogue;

// The sentence as a paragraph in English, then in each language that
// translates it.
std::string Paragraphs(std::string_view english, const std::vector<std::pair<std::string, Catalogue>> &languages)
{
    std::string html = "<p lang=\"en\">" + resonaut::EscapeHtml(english) + "</p>";
    for (const auto &[language, catalogue] : languages) {
        const std::string_view translated = catalogue.Translate(english);
        if (translated != english)
            html += "<p lang=\"" + resonaut::EscapeHtml(language) + "\">" + resonaut::EscapeHtml(translated) + "</p>";
    }
    return html;
}

}  // namespace

int main(int argc, char **argv)
{
    std::vector<std::pair<std::string, Catalogue>> languages;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const std::size_t equals = argument.find('=');
        std::ifstream file(argument.substr(equals + 1), std::ios::binary);
        if (equals == std::string::npos || !file) {
            std::fprintf(stderr, "cannot read the catalogue %s\n", argv[i]);
            return 1;
        }
        const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        languages.emplace_back(argument.substr(0, equals), Catalogue::FromMessageFile(bytes));
    }
    const auto &window = resonaut::kMainWindow;
    std::printf("TITLE=%.*s\n", static_cast<int>(window.title.size()), window.title.data());
    std::printf("TITLE_HTML=%s\n", resonaut::EscapeHtml(window.title).c_str());
    std::printf("BACKGROUND_COLOR=%s\n", resonaut::HexColor(window.backgroundColor).c_str());
    std::printf("UNSUPPORTED=%s\n", Paragraphs(resonaut::web::kBrowserLacksExceptions, languages).c_str());
    std::printf("FAILED=%s\n", Paragraphs(resonaut::web::kPageDidNotArrive, languages).c_str());
    std::printf("NO_SCRIPT=%s\n", Paragraphs(resonaut::web::kPageNeedsJavaScript, languages).c_str());
    return 0;
}
