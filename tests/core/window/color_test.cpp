#include "core/window/color.h"

#include <gtest/gtest.h>

namespace {

TEST(HexColor, RedFirstInLowerCase)
{
    const struct {
        resonaut::TColor color;
        const char *text;
    } cases[] = {
        {0x000000, "#000000"},   {0xFFFFFF, "#ffffff"},
        {0xBBFFA4, "#a4ffbb"},                                         // the result's light green
        {0x0000FF, "#ff0000"},                                         // red alone
        {0x00FF00, "#00ff00"},   {0xFF0000, "#0000ff"},                // blue alone
        {0x0A0B0C, "#0c0b0a"},                                         // each byte with a leading zero
        {0x123456, "#563412"},   {resonaut::kSystemColor, "#000000"},  // above the 24 bits nothing is read
        {0xFF808080, "#808080"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(resonaut::HexColor(c.color), c.text) << std::hex << c.color;
}

}  // namespace
