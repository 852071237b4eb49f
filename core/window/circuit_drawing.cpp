#include "core/window/circuit_drawing.h"

#include "core/translation.h"

#include <array>
#include <iterator>
#include <string>

namespace resonaut {
namespace {

constexpr int kGateWidth = 24;
constexpr int kGateHeight = 24;
constexpr int kBubble = 3;  // radius of the output bubble

using Kind = DrawElement::Kind;

DrawElement Shape(Kind kind, DrawPoint a, DrawPoint b = {}, DrawPoint c = {}, int r = 0)
{
    return {kind, a, b, c, r, {}, true};
}

class Builder {
public:
    explicit Builder(Drawing &picture) : p_(picture) {}

    void Line(int x1, int y1, int x2, int y2) { Add(Shape(Kind::Line, {x1, y1}, {x2, y2})); }
    void Dot(int x, int y) { Add(Shape(Kind::Disc, {x, y}, {}, {}, 2)); }
    void Label(int left, int top, int width, int height, std::string text, bool centred = true)
    {
        Add({Kind::Text, {left, top}, {left + width, top + height}, {}, 0, std::move(text), centred});
    }

    // A NAND gate wired as an inverter: both inputs joined on the left at
    // (left - 8, midY), output wire leaving the bubble at (left + 30, midY).
    void Gate(int left, int midY)
    {
        const int top = midY - kGateHeight / 2;
        Add(Shape(Kind::Rectangle, {left, top}, {left + kGateWidth, top + kGateHeight}));
        Line(left - 8, midY - 6, left, midY - 6);
        Line(left - 8, midY + 6, left, midY + 6);
        Line(left - 8, midY - 6, left - 8, midY + 6);
        Add(Shape(Kind::Circle, {left + kGateWidth + kBubble, midY}, {}, {}, kBubble));
        Label(left, top, kGateWidth, kGateHeight, "&");
    }

    // A capacitor in a horizontal wire at y, centred on `centre`, labelled above.
    void Capacitor(int x1, int x2, int y, int centre, const char *label)
    {
        Line(x1, y, centre - 3, y);
        Line(centre + 3, y, x2, y);
        Line(centre - 3, y - 7, centre - 3, y + 7);
        Line(centre + 3, y - 7, centre + 3, y + 7);
        Label(centre - 20, y - 21, 40, 12, label);
    }

    // A resistor in a horizontal wire at y, centred on `centre`, labelled below.
    void Resistor(int x1, int x2, int y, int centre, const char *label)
    {
        Line(x1, y, centre - 14, y);
        Line(centre + 14, y, x2, y);
        Add(Shape(Kind::Rectangle, {centre - 14, y - 5}, {centre + 14, y + 5}));
        Label(centre - 20, y + 7, 40, 12, label);
    }

    // The output arrow from (x1, y) to (x2, y), captioned above it in the
    // user's language, as the timing names the output.
    void OutputArrow(int x1, int x2, int y)
    {
        Line(x1, y, x2, y);
        Add(Shape(Kind::Triangle, {x2, y}, {x2 - 6, y - 3}, {x2 - 6, y + 3}));
        Label(x1 + 2, y - 16, x2 - x1, 12, std::string(Translate("Output")), false);
    }

private:
    void Add(DrawElement element) { p_.elements.push_back(std::move(element)); }
    Drawing &p_;
};

// Three inverters in a chain; C1 from the input node to the node between the
// second and third gates, R1 from the input node to the third gate's output.
Drawing ThreeGates()
{
    Drawing picture{229, 136, 11, {}};
    Builder b(picture);
    const int y = 68, in = 12, mid = 118, out = 180;
    const int gates[] = {30, 82, 134};
    b.Line(in, y, gates[0] - 8, y);
    for (const int gate : gates)
        b.Gate(gate, y);
    b.Line(gates[0] + 30, y, gates[1] - 8, y);
    b.Line(gates[1] + 30, y, gates[2] - 8, y);
    b.Line(in, 22, in, 108);
    b.Capacitor(in, mid, 22, 66, "C1");
    b.Line(mid, 22, mid, y);
    b.Resistor(in, out, 108, 97, "R1");
    b.Line(gates[2] + 30, y, out, y);
    b.Line(out, y, out, 108);
    b.OutputArrow(out, 226, y);
    b.Dot(in, y);
    b.Dot(mid, y);
    b.Dot(out, y);
    return picture;
}

// Two inverters in a chain; R1 from the input node to the node between the
// gates, C1 from the input node to the second gate's output.
Drawing TwoGates()
{
    Drawing picture{205, 130, 11, {}};
    Builder b(picture);
    const int y = 65, in = 12, mid = 72, out = 150;
    const int gates[] = {30, 90};
    b.Line(in, y, gates[0] - 8, y);
    for (const int gate : gates)
        b.Gate(gate, y);
    b.Line(gates[0] + 30, y, gates[1] - 8, y);
    b.Line(in, 20, in, 104);
    b.Capacitor(in, out, 20, 82, "C1");
    b.Line(out, 20, out, y);
    b.Resistor(in, mid, 104, 42, "R1");
    b.Line(mid, 104, mid, y);
    b.Line(gates[1] + 30, y, out, y);
    b.OutputArrow(out, 202, y);
    b.Dot(in, y);
    b.Dot(mid, y);
    b.Dot(out, y);
    return picture;
}

}  // namespace

const Drawing &CircuitDrawing(CircuitType type)
{
    // Made again in place when the language changed, so that a window keeping
    // a reference draws the caption it now has.
    // Each circuit's drawing, in the order of the circuits.
    constexpr Drawing (*kDraw[])() = {ThreeGates, TwoGates};
    static_assert(std::size(kDraw) == kCircuits.size());
    static std::array<Drawing, kCircuits.size()> drawings{};
    static std::string caption;
    if (drawings.front().elements.empty() || caption != Translate("Output")) {
        caption = Translate("Output");
        for (std::size_t i = 0; i < drawings.size(); ++i)
            drawings[i] = kDraw[i]();
    }
    return drawings[static_cast<std::size_t>(type)];
}

}  // namespace resonaut
