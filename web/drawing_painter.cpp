#include "web/drawing_painter.h"

#include "core/window/window_description.h"
#include "web/face.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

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
void AppendPoint(std::string &path, char command, resonaut::DrawPoint point)
{
    path += command;
    Append(path, point.x + 0.5);
    path += ' ';
    Append(path, point.y + 0.5);
}

std::string Colour(resonaut::TColor colour)
{
    // Red in the low byte.
    static const char digits[] = "0123456789abcdef";
    std::string out = "#";
    for (const int shift : {0, 8, 16}) {
        const unsigned byte = (colour >> shift) & 0xFFu;
        out += digits[byte >> 4];
        out += digits[byte & 0xFu];
    }
    return out;
}

val Make(const char *name)
{
    static const val document = val::global("document");
    return document.call<val>("createElementNS", val(kSvg), val(name));
}

void Set(val &element, const char *name, const std::string &value) { element.call<void>("setAttribute", val(name), val(value)); }

void Fill(val svg, const resonaut::Drawing &drawing)
{
    using Kind = resonaut::DrawElement::Kind;
    const std::string ink = Colour(drawing.ink);
    svg.call<void>("replaceChildren");
    const std::string width = std::to_string(drawing.width), height = std::to_string(drawing.height);
    Set(svg, "width", width);
    Set(svg, "height", height);
    Set(svg, "viewBox", "0 0 " + width + " " + height);

    val ground = Make("rect");
    Set(ground, "width", width);
    Set(ground, "height", height);
    Set(ground, "fill", Colour(drawing.ground));
    svg.call<void>("appendChild", ground);

    // The straight one-pixel lines, outlines and dashes as one path, square
    // ends so that both end pixels are covered, snapped to device pixels.
    std::string lines, heads;
    val rounds = Make("g");
    val curves = Make("g");
    val labels = Make("g");
    for (const resonaut::DrawElement &e : drawing.elements) {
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
        case Kind::Dashes: {
            // 3 pixels drawn and 3 left out, as the desktop draws them.
            const bool across = e.a.y == e.b.y;
            const int from = across ? std::min(e.a.x, e.b.x) : std::min(e.a.y, e.b.y);
            const int to = across ? std::max(e.a.x, e.b.x) : std::max(e.a.y, e.b.y);
            for (int at = from; at <= to; at += 6) {
                const int end = std::min(at + 2, to);
                AppendPoint(lines, 'M', across ? resonaut::DrawPoint{at, e.a.y} : resonaut::DrawPoint{e.a.x, at});
                AppendPoint(lines, 'L', across ? resonaut::DrawPoint{end, e.a.y} : resonaut::DrawPoint{e.a.x, end});
            }
            break;
        }
        case Kind::Circle:
        case Kind::Disc: {
            val round = Make("circle");
            Set(round, "cx", Figure(e.a.x + 0.5));
            Set(round, "cy", Figure(e.a.y + 0.5));
            Set(round, "r", std::to_string(e.r));
            if (e.kind == Kind::Disc)
                Set(round, "fill", ink);
            rounds.call<void>("appendChild", round);
            break;
        }
        case Kind::Triangle:
            AppendPoint(heads, 'M', e.a);
            AppendPoint(heads, 'L', e.b);
            AppendPoint(heads, 'L', e.c);
            heads += 'Z';
            break;
        case Kind::Curve: {
            std::string points;
            for (const resonaut::DrawPointF &point : e.path) {
                if (!points.empty())
                    points += ' ';
                Append(points, point.x + 0.5);
                points += ',';
                Append(points, point.y + 0.5);
            }
            val curve = Make("polyline");
            Set(curve, "points", points);
            curves.call<void>("appendChild", curve);
            break;
        }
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

    val straight = Make("path");
    Set(straight, "d", lines);
    Set(straight, "fill", "none");
    Set(straight, "stroke", ink);
    Set(straight, "stroke-linecap", "square");
    Set(straight, "shape-rendering", "crispEdges");
    svg.call<void>("appendChild", straight);

    Set(rounds, "fill", "none");
    Set(rounds, "stroke", ink);
    svg.call<void>("appendChild", rounds);

    val arrowHeads = Make("path");
    Set(arrowHeads, "d", heads);
    Set(arrowHeads, "fill", ink);
    svg.call<void>("appendChild", arrowHeads);

    // Joined and ended as the desktop's pen does.
    Set(curves, "fill", "none");
    Set(curves, "stroke", ink);
    Set(curves, "stroke-linejoin", "bevel");
    Set(curves, "stroke-linecap", "square");
    svg.call<void>("appendChild", curves);

    // The window's face, bold as its controls, at the drawing's own size.
    const resonaut::WindowDescription &window = resonaut::kMainWindow;
    Set(labels, "font-family", resonaut::web::WindowFamily());
    Set(labels, "font-size", std::to_string(drawing.textPixelSize) + "px");
    if (window.fontBold)
        Set(labels, "font-weight", "bold");
    Set(labels, "fill", ink);
    svg.call<void>("appendChild", labels);
}

}  // namespace

val PaintDrawing(const resonaut::Drawing &drawing)
{
    val svg = Make("svg");
    Set(svg, "aria-hidden", "true");
    Set(svg, "focusable", "false");
    Fill(svg, drawing);
    return svg;
}

void RepaintDrawing(val svg, const resonaut::Drawing &drawing) { Fill(svg, drawing); }
