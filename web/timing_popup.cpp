/*
 * Keeps the latest timing and draws it into the popup's box. SetTiming redraws only while the
 * popup is shown, so ShowBeside draws afresh before opening. Redraw dereferences timing_, which
 * both callers test first.
 */
#include "web/timing_popup.h"

#include "core/number_text.h"
#include "core/translation.h"
#include "core/window/timing_picture.h"
#include "web/accessibility.h"
#include "web/drawing_painter.h"

namespace resonaut::web {

TimingPopup::TimingPopup(val &calculator) : HoverPopup(calculator, "TimingPopup", "timing")
{
    SetAttribute(box_, "role", "img");
    SetAccessibleName(box_, std::string(Translate("Circuit timing")));
}

void TimingPopup::SetTiming(const std::optional<TimingReading> &timing)
{
    timing_ = timing;
    if (Shown() && !timing_)
        Hide();
    else if (Shown())
        Redraw();
}

void TimingPopup::Redraw()
{
    const Drawing drawing = TimingDrawing(*timing_, DecimalSeparator());
    // The SVG is appended once and repainted from then on, so redrawing does not pile up pictures
    // in the box.
    if (svg_.isNull()) {
        svg_ = PaintDrawing(drawing);
        Append(box_, svg_);
    } else {
        RepaintDrawing(svg_, drawing);
    }
    SetAccessibleDescription(box_, TimingInWords(*timing_, DecimalSeparator()));
}

void TimingPopup::ShowBeside(val picture, bool pinned)
{
    if (!timing_)
        return;
    Redraw();
    HoverPopup::ShowBeside(picture, PopupSides::RightFirst, pinned);
}

}  // namespace resonaut::web
