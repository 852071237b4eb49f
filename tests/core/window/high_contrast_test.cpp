/*
 * Checks which system colour roles stand in for the window's own colours under high contrast. One
 * table gives each part its ink, ground and edge; two further lookups lead to a part, one from a
 * control's kind and one from a field's present background colour. The tests pin the table row by
 * row, then check properties it must keep whatever its rows say, and last the two lookups.
 */
#include "core/window/high_contrast.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using resonaut::ContrastPart;
using resonaut::ControlKind;
using R = resonaut::SystemColorRole;
using P = resonaut::ContrastPart;

TEST(HighContrast, EachPartTakesItsSystemRoles)
{
    const struct {
        ContrastPart part;
        R ink;
        R ground;
        bool edged;
    } cases[] = {
        {P::Ground, R::DialogText, R::DialogGround, false}, {P::Caption, R::DialogText, R::DialogGround, false},
        {P::Field, R::FieldText, R::FieldGround, true},     {P::Result, R::HighlightText, R::Highlight, true},
        {P::Link, R::LinkText, R::DialogGround, false},     {P::FocusRing, R::DialogText, R::DialogGround, false},
    };
    // Fatal on purpose: a part added to the table without a row here stops the test, where the
    // loop alone would pass without looking at it.
    ASSERT_EQ(resonaut::HighContrastParts().size(), std::size(cases));
    for (const auto &c : cases) {
        const resonaut::ContrastColors &colors = resonaut::HighContrastColorsOf(c.part);
        EXPECT_EQ(colors.part, c.part) << static_cast<int>(c.part);
        EXPECT_EQ(colors.ink, c.ink) << static_cast<int>(c.part);
        EXPECT_EQ(colors.ground, c.ground) << static_cast<int>(c.part);
        EXPECT_EQ(colors.edged, c.edged) << static_cast<int>(c.part);
    }
}

TEST(HighContrast, EveryPartListedOnceWithInkApartFromGround)
{
    for (const resonaut::ContrastColors &colors : resonaut::HighContrastParts()) {
        int seen = 0;
        // The inner pass meets the entry itself too, so 1 means no duplicate; a part listed twice
        // would give 2.
        for (const resonaut::ContrastColors &other : resonaut::HighContrastParts())
            seen += other.part == colors.part;
        EXPECT_EQ(seen, 1) << static_cast<int>(colors.part);
        // Compares roles, not the colours the system assigns them; one role for both would make
        // text vanish into its background.
        EXPECT_NE(colors.ink, colors.ground) << static_cast<int>(colors.part);
    }
}

TEST(HighContrast, ResultMarkedApartFromPlainField)
{
    const resonaut::ContrastColors &field = resonaut::HighContrastColorsOf(P::Field);
    const resonaut::ContrastColors &result = resonaut::HighContrastColorsOf(P::Result);
    // Ink and ground must both differ, so that a result stands out from an input field when the
    // window's own colours are gone.
    EXPECT_NE(field.ground, result.ground);
    EXPECT_NE(field.ink, result.ink);
}

TEST(HighContrast, ControlKindsTakeTheirPart)
{
    const struct {
        ControlKind kind;
        std::optional<ContrastPart> part;
    } cases[] = {
        {ControlKind::Label, P::Caption},
        {ControlKind::RadioButton, P::Caption},
        {ControlKind::ValueField, P::Field},
        {ControlKind::SpinEdit, P::Field},
        {ControlKind::Link, P::Link},
        {ControlKind::Picture, std::nullopt},
        {ControlKind::PushButton, std::nullopt},
    };
    // An empty optional is an expected answer here: pictures and push buttons take no part from
    // the table.
    for (const auto &c : cases)
        EXPECT_EQ(resonaut::ContrastPartOf(c.kind), c.part) << static_cast<int>(c.kind);
}

TEST(HighContrast, FieldGroundDecidesResult)
{
    // Only the exact result colour counts as a result; the last row flips the lowest bit to show
    // that a near match falls back to the plain field.
    const struct {
        resonaut::TColor ground;
        ContrastPart part;
    } cases[] = {
        {resonaut::kMainWindow.resultColor, P::Result},
        {resonaut::kMainWindow.fieldColor, P::Field},
        {resonaut::kMainWindow.backgroundColor, P::Field},
        {resonaut::kMainWindow.resultColor ^ 1, P::Field},  // one bit off the result's colour
    };
    for (const auto &c : cases)
        EXPECT_EQ(resonaut::FieldContrastPart(c.ground), c.part) << std::hex << c.ground;
}

}  // namespace
