/*
 * Paints a circuit diagram as a window class of its own. Creating such a window passes a
 * PictureParams, which the window copies and keeps in its user data until it is destroyed. On each
 * WM_PAINT the procedure hands that copy to Paint, which walks the elements of the circuit's
 * drawing and has a Painter scale each one to the window's density and draw it with GDI.
 * RegisterPictureClass has to run before the first picture window is created.
 */
#include "win32/picture.h"

#include "win32/face.h"

#include "core/circuit_drawing.h"
#include "win32/dpi.h"
#include "win32/error_report.h"
#include "win32/text.h"
#include "win32/window_class.h"

#include <algorithm>
#include <memory>

namespace resonaut::win32 {
namespace {

class Painter {
public:
    // The thickness is at least 1, since a rectangle of zero width would fill nothing.
    Painter(HDC dc, int dpi) : dc_(dc), dpi_(dpi), width_(std::max(1, Scale(1, dpi))) {}

    int S(int v) const { return Scale(v, dpi_); }

    // Axis-aligned one-pixel lines, both end pixels included, as thick as
    // one pixel is at this density.
    void Line(DrawPoint a, DrawPoint b) const
    {
        // FillRect leaves out the right and bottom edges, so adding the thickness brings the end
        // pixel in: at a scale of 1, a line from (10,5) to (20,5) fills x 10 to 20 and y 5 only.
        RECT r{S(std::min(a.x, b.x)), S(std::min(a.y, b.y)), S(std::max(a.x, b.x)) + width_,
               S(std::max(a.y, b.y)) + width_};
        FillRect(dc_, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }

    void Round(DrawPoint centre, int radius, bool filled) const
    {
        // Half the thickness moves the centre to the middle of the lines that Line draws from the
        // same point, as those grow right and down from it.
        const int cx = S(centre.x) + width_ / 2, cy = S(centre.y) + width_ / 2, r = S(radius);
        HPEN pen = CreatePen(PS_SOLID, width_, RGB(0, 0, 0));
        const HGDIOBJ oldPen = SelectObject(dc_, pen);
        const HGDIOBJ oldBrush = SelectObject(dc_, GetStockObject(filled ? BLACK_BRUSH : NULL_BRUSH));
        // Ellipse also leaves out its right and bottom edges; the extra 1 keeps it symmetric: with
        // cx 20 and r 3 it spans 17 to 23.
        Ellipse(dc_, cx - r, cy - r, cx + r + 1, cy + r + 1);
        // The pen must be out of the device context before it is deleted.
        SelectObject(dc_, oldBrush);
        SelectObject(dc_, oldPen);
        DeleteObject(pen);
    }

    void Triangle(DrawPoint a, DrawPoint b, DrawPoint c) const
    {
        const POINT corners[] = {{S(a.x), S(a.y)}, {S(b.x), S(b.y)}, {S(c.x), S(c.y)}};
        const HGDIOBJ oldPen = SelectObject(dc_, GetStockObject(BLACK_PEN));
        const HGDIOBJ oldBrush = SelectObject(dc_, GetStockObject(BLACK_BRUSH));
        Polygon(dc_, corners, 3);
        SelectObject(dc_, oldBrush);
        SelectObject(dc_, oldPen);
    }

    void Text(const DrawElement &e) const
    {
        // Uses the font, text colour and transparent background that Paint has set on the device
        // context beforehand.
        RECT box{S(e.a.x), S(e.a.y), S(e.b.x), S(e.b.y)};
        const std::wstring text = Wide(e.text);
        DrawTextW(dc_, text.c_str(), static_cast<int>(text.size()), &box,
                  (e.centred ? DT_CENTER : DT_LEFT) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    }

private:
    HDC dc_;
    int dpi_;
    int width_;
};

void Paint(HWND window, const PictureParams &params)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    RECT client;
    GetClientRect(window, &client);
    HBRUSH background = CreateSolidBrush(params.background);
    FillRect(dc, &client, background);
    DeleteObject(background);

    const Drawing &drawing = CircuitDrawing(params.circuit);
    Painter painter(dc, params.dpi);
    // The white ground covers just the scaled drawing; a larger client area keeps the background
    // colour around it.
    RECT ground{0, 0, painter.S(drawing.width), painter.S(drawing.height)};
    FillRect(dc, &ground, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));

    HFONT font = WindowFont(painter.S(drawing.textPixelSize), false, params.face);
    const HGDIOBJ oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    using Kind = DrawElement::Kind;
    // Drawn in list order, so a later element covers an earlier one where they overlap.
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
        }
    }
    SelectObject(dc, oldFont);
    DeleteObject(font);
    EndPaint(window, &ps);
}

LRESULT CALLBACK PictureProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return RunGuarded([&]() -> LRESULT {
        auto *params = reinterpret_cast<PictureParams *>(GetWindowLongPtrW(window, GWLP_USERDATA));
        switch (message) {
        case WM_NCCREATE: {
            const auto *given = static_cast<const PictureParams *>(
                reinterpret_cast<const CREATESTRUCTW *>(lParam)->lpCreateParams);
            // The window owns this copy, so the creator's structure need not outlive the creation
            // call, but it must not be null.
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new PictureParams(*given)));
            break;
        }
        case WM_NCDESTROY:
            delete params;
            // Cleared so that nothing can reach the deleted copy through the window.
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            break;
        case WM_ERASEBKGND:
            return 1;  // painted whole in WM_PAINT
        case WM_PAINT:
            // Without parameters the default procedure handles the message, which validates the
            // window and stops further paint requests.
            if (params) {
                Paint(window, *params);
                return 0;
            }
            break;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    });
}

}  // namespace

void RegisterPictureClass(HINSTANCE instance) { RegisterWindowClass(instance, {kPictureClass, PictureProc}); }

}  // namespace resonaut::win32
