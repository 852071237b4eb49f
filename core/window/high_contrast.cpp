/*
 * Answers colour questions from one constant table: a control's kind or a field's ground colour
 * picks a part, and the part picks its row of ink, ground and edge.
 */
#include "core/window/high_contrast.h"

#include <algorithm>
#include <array>

namespace resonaut {

namespace {

using R = SystemColorRole;
using P = ContrastPart;

constexpr std::array kParts{
    ContrastColors{P::Ground, R::DialogText, R::DialogGround, false},
    ContrastColors{P::Caption, R::DialogText, R::DialogGround, false},
    ContrastColors{P::Field, R::FieldText, R::FieldGround, true},
    ContrastColors{P::Result, R::HighlightText, R::Highlight, true},
    ContrastColors{P::Link, R::LinkText, R::DialogGround, false},
    ContrastColors{P::FocusRing, R::DialogText, R::DialogGround, false},
};

}  // namespace

std::span<const ContrastColors> HighContrastParts() { return kParts; }

const ContrastColors &HighContrastColorsOf(ContrastPart part)
{
    // The find_if result is dereferenced without a check, so kParts must keep a row for each
    // ContrastPart; the rows may stand in any order.
    return *std::find_if(kParts.begin(), kParts.end(),
                         [part](const ContrastColors &colors) { return colors.part == part; });
}

std::optional<ContrastPart> ContrastPartOf(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Label:
    case ControlKind::RadioButton: return P::Caption;
    case ControlKind::ValueField:
    case ControlKind::SpinEdit: return P::Field;
    case ControlKind::Link: return P::Link;
    case ControlKind::Picture:
    case ControlKind::PushButton: break;
    }
    return std::nullopt;
}

ContrastPart FieldContrastPart(TColor fieldGround)
{
    // The ground colour alone decides: resultColor gives Result, and each other ground gives
    // Field.
    return fieldGround == kMainWindow.resultColor ? P::Result : P::Field;
}

}  // namespace resonaut
