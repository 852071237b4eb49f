#include "core/window/markup_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

TEST(EscapeHtml, MarkupCharactersBecomeEntities)
{
    const struct {
        std::string text;
        std::string html;
    } cases[] = {
        {"", ""},
        {"CD4011 Resonaut", "CD4011 Resonaut"},
        {"&", "&amp;"},
        {"<", "&lt;"},
        {">", "&gt;"},
        {"\"", "&quot;"},
        {"&amp;", "&amp;amp;"},  // an entity already written is text, escaped again
        {"<b>R & C</b>", "&lt;b&gt;R &amp; C&lt;/b&gt;"},
        {"a=\"1\" onload=x", "a=&quot;1&quot; onload=x"},
        {"it's", "it's"},                                                // attributes are written in double quotes
        {"\u041a\u041e\u043c, \u00b5F", "\u041a\u041e\u043c, \u00b5F"},  // UTF-8 byte for byte
        {"a\0b"s, "a\0b"s},                                              // every other byte stays, a NUL too
    };
    for (const auto &c : cases)
        EXPECT_EQ(resonaut::EscapeHtml(c.text), c.html) << c.text;
}

}  // namespace
