#include "web/drawing_painter.h"

#include "core/window/color.h"
#include "core/window/window_description.h"
#include "web/face.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace resonaut::web {

using emscripten::val;

namespace {

const char *const kSvg = "http://www.w3.org/2000/svg";

// A figure with at most two decimals, written the same under any locale.
void Append(std::string &out, double value)
{
    const long long hundredths = std::llround(value * 100);
    if (hundredths < 0)
        out += '-';
    const long long whole = std::llabs(hundredths) / 100, rest = std::llabs(hundredths) % 100;
    out += std::to_string(whole);
    if (rest != 0) {
        out += '.';
        out += static_cast<char>('0' + rest / 10);
        if (rest % 10 != 0)
            out += static_cast<char>('0' + rest % 10);
    }
}

std::string Figure(double value)
{
    std::string out;
    Append(out, value);
    return out;
}

// Pen positions on pixel centres: a one-pixel line covers the pixels it names.
void AppendPoint(std::string &path, char command, DrawPoint point)
{
    path += command;
    Append(path, point.x + 0.5);
    path += ' ';
    Append(path, point.y + 0.5);
}

val Make(const char *name)
{
    static const val document = val::global("document");
    return document.call<val>("createElementNS", val(kSvg), val(name));
}

void Set(val &element, const char *name, const std::string &value)
{
    element.call<void>("setAttribute", val(name), val(value));
}

// A circle's outline as two arcs of a path.
void AppendRound(std::string &path, DrawPoint centre, int radius)
{
    path += 'M';
    Append(path, centre.x + 0.5 - radius);
    path += ' ';
    Append(path, centre.y + 0.5);
    const std::string across = std::to_string(2 * radius), r = std::to_string(radius);
    path += "a" + r + " " + r + " 0 1 0 " + across + " 0a" + r + " " + r + " 0 1 0 -" + across + " 0Z";
}

// One path of many shapes in the drawing's ink: a few elements make the
// picture quickly, and as quickly again when the timing changes.
void AddPath(val &svg, const std::string &d, const std::string &fill, const std::string &stroke)
{
    if (d.empty())
        return;
    val path = Make("path");
    Set(path, "d", d);
    Set(path, "fill", fill);
    if (!stroke.empty())
        Set(path, "stroke", stroke);
    svg.call<void>("appendChild", path);
}

void Fill(val svg, const Drawing &drawing)
{
    using Kind = DrawElement::Kind;
    const std::string ink = HexColor(drawing.ink);
    svg.call<void>("replaceChildren");
    const std::string width = std::to_string(drawing.width), height = std::to_string(drawing.height);
    Set(svg, "width", width);
    Set(svg, "height", height);
    Set(svg, "viewBox", "0 0 " + width + " " + height);
    // Ends and joins as the desktop's pen makes them: a square end covers the
    // end pixel of a one-pixel line.
    Set(svg, "stroke-linecap", "square");
    Set(svg, "stroke-linejoin", "bevel");

    val ground = Make("rect");
    Set(ground, "width", width);
    Set(ground, "height", height);
    Set(ground, "fill", HexColor(drawing.ground));
    svg.call<void>("appendChild", ground);

    std::string lines, rounds, discs, heads, curves;
    val labels = Make("g");
    for (const DrawElement &e : drawing.elements) {
        switch (e.kind) {
        case Kind::Line:
            AppendPoint(lines, 'M', e.a);
            AppendPoint(lines, 'L', e.b);
            break;
        case Kind::Rectangle:
            AppendPoint(lines, 'M', e.a);
            AppendPoint(lines, 'L', {e.b.x, e.a.y});
            AppendPoint(lines, 'L', e.b);
            AppendPoint(lines, 'L', {e.a.x, e.b.y});
            lines += 'Z';
            break;
        case Kind::Dashes:
            for (const DrawSegment &dash : e.dashes) {
                AppendPoint(lines, 'M', dash.from);
                AppendPoint(lines, 'L', dash.to);
            }
            break;
        case Kind::Circle: AppendRound(rounds, e.a, e.r); break;
        case Kind::Disc: AppendRound(discs, e.a, e.r); break;
        case Kind::Triangle:
            AppendPoint(heads, 'M', e.a);
            AppendPoint(heads, 'L', e.b);
            AppendPoint(heads, 'L', e.c);
            heads += 'Z';
            break;
        case Kind::Curve:
            for (std::size_t i = 0; i < e.path.size(); ++i) {
                curves += i == 0 ? 'M' : 'L';
                Append(curves, e.path[i].x + 0.5);
                curves += ' ';
                Append(curves, e.path[i].y + 0.5);
            }
            break;
        case Kind::Text: {
            // Centred, or left-aligned, in the box from a to b (exclusive),
            // and centred from top to bottom, as the desktop sets its labels.
            val label = Make("text");
            Set(label, "x", e.centred ? Figure((e.a.x + e.b.x) / 2.0) : std::to_string(e.a.x));
            Set(label, "y", Figure((e.a.y + e.b.y) / 2.0));
            Set(label, "dominant-baseline", "central");
            // Spaces kept as laid out: the timing's heading sets its figures
            // apart with them. Inherited by no text from a group.
            label["style"].call<void>("setProperty", val("white-space"), val("pre"));
            if (e.centred)
                Set(label, "text-anchor", "middle");
            label.set("textContent", val(e.text));
            labels.call<void>("appendChild", label);
            break;
        }
        }
    }

    // The straight lines snapped to device pixels, so that they stay sharp.
    val straight = Make("path");
    Set(straight, "d", lines);
    Set(straight, "fill", "none");
    Set(straight, "stroke", ink);
    Set(straight, "shape-rendering", "crispEdges");
    svg.call<void>("appendChild", straight);
    AddPath(svg, rounds, "none", ink);
    AddPath(svg, discs, ink, ink);
    AddPath(svg, heads, ink, "");
    AddPath(svg, curves, "none", ink);

    // The window's face, bold as its controls, at the drawing's own size.
    Set(labels, "font-family", WindowFamily());
    Set(labels, "font-size", std::to_string(drawing.textPixelSize) + "px");
    if (kMainWindow.fontBold)
        Set(labels, "font-weight", "bold");
    Set(labels, "fill", ink);
    svg.call<void>("appendChild", labels);
}

}  // namespace

val PaintDrawing(const Drawing &drawing)
{
    val svg = Make("svg");
    Set(svg, "aria-hidden", "true");
    // The drawing's own ground and ink under a forced high-contrast palette
    // too, as on the desktop: it reads the same under any style.
    svg["style"].call<void>("setProperty", val("forced-color-adjust"), val("none"));
    Fill(svg, drawing);
    return svg;
}

void RepaintDrawing(val svg, const Drawing &drawing) { Fill(svg, drawing); }

}  // namespace resonaut::web
