#include "core/window/timing_picture.h"

#include "core/translation.h"
#include "core/unit_text.h"
#include "core/window/line_wrap.h"
#include "core/window/window_description.h"

#include <algorithm>
#include <cmath>

namespace resonaut {
namespace {

// The picture's layout, in its own 96-dpi pixels.
constexpr int kWidth = 440;
constexpr int kLine = 15;               // a line of text
constexpr std::size_t kLineChars = 64;  // what fits in a line, in columns, at the labels' size
constexpr int kPlotLeft = 60;
constexpr int kAxisLabel = 80;  // a time label's box, centred on its mark: "4,545 мс" in bold
// The last mark's label stays within the picture.
constexpr int kPlotRight = kWidth - 4 - kAxisLabel / 2;
constexpr int kOutputHigh = 70;
constexpr int kOutputLow = 94;
constexpr int kNodeCaption = 104;
constexpr int kNodeTop = 124;
constexpr int kNodeBottom = 206;
constexpr int kAxis = 214;
constexpr int kSamplesPerHalf = 32;

class Canvas {
public:
    explicit Canvas(Drawing &drawing) : d_(drawing) {}

    void Text(int left, int top, int width, std::string text, bool centred = false)
    {
        Add({DrawElement::Kind::Text, {left, top}, {left + width, top + kLine - 2}, {}, 0, std::move(text), centred});
    }
    // Text lines from `top` down, each wrapped; returns the line below them.
    int Lines(int top, const std::vector<std::string> &texts)
    {
        for (const std::string &text : texts)
            for (const std::string &line : WrappedLines(text, kLineChars)) {
                Text(6, top, kWidth - 12, line);
                top += kLine;
            }
        return top;
    }
    void Line(int x1, int y1, int x2, int y2) { Add({DrawElement::Kind::Line, {x1, y1}, {x2, y2}}); }
    // An axis-aligned dashed line, given as the short lines every painter
    // draws: 3 pixels drawn and 3 left out.
    void Dashes(int x1, int y1, int x2, int y2)
    {
        DrawElement dashes{DrawElement::Kind::Dashes, {x1, y1}, {x2, y2}};
        const bool across = y1 == y2;
        const int from = across ? std::min(x1, x2) : std::min(y1, y2);
        const int to = across ? std::max(x1, x2) : std::max(y1, y2);
        for (int at = from; at <= to; at += 6) {
            const int end = std::min(at + 2, to);
            dashes.dashes.push_back(across ? DrawSegment{{at, y1}, {end, y1}} : DrawSegment{{x1, at}, {x1, end}});
        }
        Add(std::move(dashes));
    }
    void Curve(std::vector<DrawPointF> path)
    {
        DrawElement curve{DrawElement::Kind::Curve};
        curve.path = std::move(path);
        Add(std::move(curve));
    }

private:
    void Add(DrawElement element) { d_.elements.push_back(std::move(element)); }
    Drawing &d_;
};

void DrawTiming(Canvas &canvas, const CircuitTiming &timing, char sep)
{
    const double half = timing.periodNs / 2;
    const auto xAt = [](int halfIndex) { return kPlotLeft + (kPlotRight - kPlotLeft) * halfIndex / 4; };
    const auto yOf = [&timing](double v) {
        return kNodeTop + (timing.nodeTop() - v) / (timing.nodeTop() - timing.nodeBottom()) * (kNodeBottom - kNodeTop);
    };

    // The output: a square wave between Vdd and 0 V, rising at time 0.
    canvas.Text(kPlotLeft, 52, 200, std::string(Translate("Output")));
    canvas.Text(6, kOutputHigh - 6, kPlotLeft - 10, Volts(timing.vdd, sep));
    canvas.Text(6, kOutputLow - 6, kPlotLeft - 10, Volts(0, sep));
    for (int k = 0; k < 4; ++k) {
        const int y = k % 2 == 0 ? kOutputHigh : kOutputLow;
        canvas.Line(xAt(k), kOutputHigh, xAt(k), kOutputLow);
        canvas.Line(xAt(k), y, xAt(k + 1), y);
    }
    canvas.Line(xAt(4), kOutputHigh, xAt(4), kOutputLow);

    // The node: a jump at each edge, then the run towards the far rail until
    // it meets the threshold, where the output's next edge stands.
    canvas.Text(kPlotLeft, kNodeCaption, 300, std::string(Translate("Timing node (R1 and C1 at the first gate)")));
    const int thresholdY = static_cast<int>(std::lround(yOf(timing.threshold())));
    canvas.Text(6, kNodeTop - 6, kPlotLeft - 10, Volts(timing.nodeTop(), sep));
    canvas.Text(6, thresholdY - 6, kPlotLeft - 10, Volts(timing.threshold(), sep));
    canvas.Text(6, kNodeBottom - 6, kPlotLeft - 10, Volts(timing.nodeBottom(), sep));
    canvas.Dashes(kPlotLeft, thresholdY, kPlotRight, thresholdY);
    std::vector<DrawPointF> path{{static_cast<double>(xAt(0)), yOf(timing.threshold())}};
    for (int k = 0; k < 4; ++k) {
        const double x0 = xAt(k), width = xAt(k + 1) - xAt(k);
        for (int i = 0; i <= kSamplesPerHalf; ++i) {
            const double share = static_cast<double>(i) / kSamplesPerHalf;
            path.push_back({x0 + share * width, yOf(NodeVoltageInHalf(timing, k, share * half))});
        }
    }
    canvas.Curve(std::move(path));
    // Each edge carried down to the node, around the node's caption.
    for (int k = 1; k < 4; ++k) {
        canvas.Dashes(xAt(k), kOutputLow + 4, xAt(k), kNodeCaption - 3);
        canvas.Dashes(xAt(k), kNodeTop - 4, xAt(k), kNodeBottom);
    }

    // One time axis under both, two periods long.
    canvas.Line(kPlotLeft, kAxis, kPlotRight, kAxis);
    for (int k = 0; k <= 4; ++k) {
        canvas.Line(xAt(k), kAxis, xAt(k), kAxis + 3);
        // Two periods near the largest double are beyond it: that mark goes unlabelled.
        if (const double t = k * half; std::isfinite(t))
            canvas.Text(xAt(k) - kAxisLabel / 2, kAxis + 4, kAxisLabel, TimeText(t, timing.periodNs, sep), true);
    }
}

}  // namespace

Drawing TimingDrawing(const TimingReading &reading, char sep)
{
    Drawing drawing{kWidth, 0, 11, {}};
    Canvas canvas(drawing);
    int bottom = 4;
    if (const std::optional<CircuitTiming> &t = reading.timing) {
        canvas.Text(6, 4, kWidth - 12,
                    "F = " + FrequencyText(*t, sep) + "     T = " + TimeText(t->periodNs, t->periodNs, sep));
        canvas.Text(6, 4 + kLine, kWidth - 12,
                    FillIn(Translate("Output high {0}, low {1}"), {HighText(*t, sep), LowText(*t, sep)}));
        const std::string source =
            t->fromParts ? FillIn(Translate("From R {0} and C {1}"),
                                  {WithUnit(t->r, kResistanceUnits, 4, sep), WithUnit(t->c, kCapacitanceUnits, 4, sep)})
                         : std::string(Translate("From the wanted F"));
        canvas.Text(
            6, 4 + 2 * kLine, kWidth - 12,
            FillIn(Translate("{0}; {1} at {2} V"), {source, CaptionOf(TypeButtonOf(t->type)), std::to_string(t->vdd)}));
        DrawTiming(canvas, *t, sep);
        bottom = canvas.Lines(kAxis + 4 + kLine + 4,
                              {std::string(Translate("Ideal gates drawn to the calculation's times."))});
    } else {
        bottom = canvas.Lines(4, {std::string(reading.anyText ? Translate("No timing for the fields as they are")
                                                              : Translate("No timing for the empty fields"))});
        std::vector<std::string> lines;
        for (const std::string &line : reading.missing)
            lines.push_back(EndSentence(line));
        bottom = canvas.Lines(bottom + 4, lines);
    }
    if (!reading.warnings.empty())
        bottom = canvas.Lines(bottom + 4, reading.warnings);
    drawing.height = bottom + 4;
    // A frame, so that the white ground stands apart from a white desktop.
    drawing.elements.push_back({DrawElement::Kind::Rectangle, {0, 0}, {kWidth - 1, drawing.height - 1}});
    return drawing;
}

}  // namespace resonaut
