// Lines of a drawing's text: at spaces in the languages written with them,
// between the characters of Chinese and Japanese, which take two columns
// each, and never before a closing mark or after an opening one.
#include "core/window/line_wrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace resonaut {
namespace {

TEST(LineWrap, ColumnsOfATextInItsScript)
{
    const struct {
        const char *text;
        std::size_t columns;
    } cases[] = {
        {"", 0},
        {"R1 100 k\u03A9", 9},
        {"\u0401\u043C\u043A\u043E\u0441\u0442\u044C", 7},  // Ёмкость: one column a letter
        {"\u5468\u6CE2\u6570", 6},                          // 周波数: two each
        {"C\u3092\u8A08\u7B97", 7},                         // Cを計算
        {"\uFF11\uFF15", 4},                                // full-width digits
    };
    for (const auto &c : cases)
        EXPECT_EQ(Columns(c.text), c.columns) << c.text;
}

TEST(LineWrap, LinesBreakWhereTheirScriptAllows)
{
    const struct {
        const char *what;
        const char *text;
        std::size_t width;
        std::vector<std::string> lines;
    } cases[] = {
        {"fits whole", "period 1 ms", 20, {"period 1 ms"}},
        {"at spaces, which go", "output high 0.5 ms and low 0.5 ms", 16, {"output high 0.5", "ms and low 0.5", "ms"}},
        {"a long word stands alone", "a Kondensatorkapazitaet b", 8, {"a", "Kondensatorkapazitaet", "b"}},
        {"spaces run together", "a  b", 10, {"a b"}},
        {"between wide characters",
         "\u5468\u6CE2\u6570\u304C\u4F4E\u3059\u304E\u307E\u3059",
         8,
         {"\u5468\u6CE2\u6570\u304C", "\u4F4E\u3059\u304E\u307E", "\u3059"}},
        {"a closing mark stays with what it closes",
         "\u3042\u3044\u3046\u3002\u3048",
         6,
         {"\u3042\u3044", "\u3046\u3002\u3048"}},
        {"an opening mark stays with what it opens",
         "\u3042\u3044\u300C\u3046\u300D",
         6,
         {"\u3042\u3044", "\u300C\u3046\u300D"}},
        {"Latin inside wide text breaks beside it",
         "C\u304C1\u00B5F\u3092\u8D85\u3048\u308B",
         6,
         {"C\u304C1\u00B5F", "\u3092\u8D85\u3048", "\u308B"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WrappedLines(c.text, c.width), c.lines) << c.what;
}

}  // namespace
}  // namespace resonaut
