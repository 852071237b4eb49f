/*
 * Paints a drawing description onto a device context. PaintDrawing fills the ground, selects the
 * label font, then walks the elements in order, so later ones cover earlier ones. Each goes to a
 * Painter method, which turns layout coordinates into device pixels and draws with the one brush
 * and pen that the Painter owns.
 */
#include "win32/drawing_painter.h"

#include "win32/dpi.h"
#include "win32/face.h"
#include "win32/text.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace resonaut::win32 {
namespace {

// GDI objects in the drawing's ink, made once per painting.
class Painter {
public:
    // At least one pixel wide, because a zero thickness would make the rectangles that Line fills
    // empty.
    Painter(HDC dc, int dpi, TColor ink)
        : dc_(dc), dpi_(dpi), width_(std::max(1, Scale(1, dpi))), brush_(CreateSolidBrush(ink)),
          pen_(CreatePen(PS_SOLID, width_, ink))
    {
    }
    ~Painter()
    {
        DeleteObject(brush_);
        DeleteObject(pen_);
    }
    Painter(const Painter &) = delete;
    Painter &operator=(const Painter &) = delete;

    int S(int v) const { return Scale(v, dpi_); }

    // Axis-aligned one-pixel lines, both end pixels included, as thick as
    // one pixel is at this density.
    void Line(DrawPoint a, DrawPoint b) const
    {
        // FillRect leaves out the right and bottom edges, so adding the width keeps the end pixel:
        // x from 10 to 20 at 192 dpi fills pixels 20 to 41.
        RECT r{S(std::min(a.x, b.x)), S(std::min(a.y, b.y)), S(std::max(a.x, b.x)) + width_,
               S(std::max(a.y, b.y)) + width_};
        FillRect(dc_, &r, brush_);
    }

    void Round(DrawPoint centre, int radius, bool filled) const
    {
        // Half the line width moves the centre to the middle of a line drawn through it: by 1 at
        // 192 dpi, by 0 at 96.
        const int cx = S(centre.x) + width_ / 2, cy = S(centre.y) + width_ / 2, r = S(radius);
        const HGDIOBJ oldPen = SelectObject(dc_, pen_);
        const HGDIOBJ oldBrush = SelectObject(dc_, filled ? brush_ : GetStockObject(NULL_BRUSH));
        // The right and bottom bounds are exclusive; the extra 1 keeps the shape symmetrical about
        // its centre.
        Ellipse(dc_, cx - r, cy - r, cx + r + 1, cy + r + 1);
        SelectObject(dc_, oldBrush);
        SelectObject(dc_, oldPen);
    }

    void Triangle(DrawPoint a, DrawPoint b, DrawPoint c) const
    {
        const POINT corners[] = {{S(a.x), S(a.y)}, {S(b.x), S(b.y)}, {S(c.x), S(c.y)}};
        const HGDIOBJ oldPen = SelectObject(dc_, pen_);
        const HGDIOBJ oldBrush = SelectObject(dc_, brush_);
        Polygon(dc_, corners, 3);
        SelectObject(dc_, oldBrush);
        SelectObject(dc_, oldPen);
    }

    // A curve at this density, its points rounded to whole pixels.
    void Curve(const std::vector<DrawPointF> &path) const
    {
        std::vector<POINT> points;
        points.reserve(path.size());
        // Scaled before rounding, since Scale takes whole pixels only: 10.3 at 192 dpi gives 21,
        // plus 1 for half the width.
        for (const DrawPointF &p : path)
            points.push_back({static_cast<LONG>(std::lround(p.x * dpi_ / 96.0)) + width_ / 2,
                              static_cast<LONG>(std::lround(p.y * dpi_ / 96.0)) + width_ / 2});
        const HGDIOBJ oldPen = SelectObject(dc_, pen_);
        Polyline(dc_, points.data(), static_cast<int>(points.size()));
        SelectObject(dc_, oldPen);
    }

    void Text(const DrawElement &e) const
    {
        RECT box{S(e.a.x), S(e.a.y), S(e.b.x), S(e.b.y)};
        const std::wstring text = Wide(e.text);
        // Font, ink and transparent mode come from PaintDrawing. DT_VCENTER needs DT_SINGLELINE,
        // DT_NOPREFIX keeps ampersands as they are, and DT_NOCLIP lets a label run past its box.
        DrawTextW(dc_, text.c_str(), static_cast<int>(text.size()), &box,
                  (e.centred ? DT_CENTER : DT_LEFT) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    }

private:
    HDC dc_;
    int dpi_;
    // Must stay declared before pen_, whose initialiser reads it.
    int width_;
    HBRUSH brush_;
    HPEN pen_;
};

}  // namespace

void PaintDrawing(HDC dc, const Drawing &drawing, int dpi, const wchar_t *face)
{
    const Painter painter(dc, dpi, drawing.ink);
    const HBRUSH groundBrush = CreateSolidBrush(drawing.ground);  // TColor and COLORREF share their byte order
    RECT ground{0, 0, painter.S(drawing.width), painter.S(drawing.height)};
    FillRect(dc, &ground, groundBrush);
    DeleteObject(groundBrush);

    const HFONT font = WindowFont(painter.S(drawing.textPixelSize), false, face);
    const HGDIOBJ oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, drawing.ink);
    using Kind = DrawElement::Kind;
    for (const DrawElement &e : drawing.elements) {
        switch (e.kind) {
        case Kind::Line: painter.Line(e.a, e.b); break;
        case Kind::Rectangle:
            painter.Line(e.a, {e.b.x, e.a.y});
            painter.Line({e.a.x, e.b.y}, e.b);
            painter.Line(e.a, {e.a.x, e.b.y});
            painter.Line({e.b.x, e.a.y}, e.b);
            break;
        case Kind::Circle: painter.Round(e.a, e.r, false); break;
        case Kind::Disc: painter.Round(e.a, e.r, true); break;
        case Kind::Triangle: painter.Triangle(e.a, e.b, e.c); break;
        case Kind::Text: painter.Text(e); break;
        case Kind::Curve: painter.Curve(e.path); break;
        case Kind::Dashes:
            for (const DrawSegment &dash : e.dashes)
                painter.Line(dash.from, dash.to);
            break;
        }
    }
    // A font must not be deleted while selected, so the old one goes back first. Text colour and
    // background mode stay changed in dc.
    SelectObject(dc, oldFont);
    DeleteObject(font);
}

}  // namespace resonaut::win32
