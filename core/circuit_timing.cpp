#include "core/circuit_timing.h"

#include "core/errors.h"
#include "core/number_text.h"
#include "core/part_limits.h"
#include "core/translation.h"
#include "core/unit_text.h"
#include "core/window_description.h"

#include <cmath>

namespace resonaut {
namespace {

// One field's text as the timing reads it.
struct FieldValue {
    bool empty = true;
    bool parsed = false;  // ParseNumber took it
    double value = 0;
};

FieldValue Read(std::string_view text)
{
    FieldValue field;
    field.empty = text.empty();
    if (field.empty)
        return field;
    try {
        field.value = ParseNumber(text);
        field.parsed = true;
    } catch (const EConvertError &) {
    }
    return field;
}

// Why a field's text gives no part or frequency, or nothing when it does.
std::optional<std::string> Problem(const FieldValue &field, std::string_view name)
{
    if (field.empty)
        return FillIn(Translate("{0} is empty"), {name});
    if (!field.parsed || std::isnan(field.value))
        return FillIn(Translate("{0} is not a number"), {name});
    if (!(field.value > 0))
        return FillIn(Translate("{0} must be above zero"), {name});
    if (!std::isfinite(field.value))
        return FillIn(Translate("{0} must be a finite number"), {name});
    return std::nullopt;
}

// The node within one half period: rising from the lower clamp towards Vdd,
// or falling from the upper clamp towards 0 V, `s` ns into the half.
double HalfVoltage(const CircuitTiming &timing, bool rising, double s)
{
    const double decay = std::exp(-s / timing.tauNs);
    return rising ? timing.vdd - (timing.vdd - timing.nodeBottom()) * decay : timing.nodeTop() * decay;
}

// Whether the node rises in the half period that begins with the output
// going high (phase 0) or low (phase 1). In the three-gate circuit R1 runs to
// the output, so the node follows the output's level; in the two-gate one it
// runs to the first gate's output, the opposite level.
bool NodeRises(const CircuitTiming &timing, int phase)
{
    const bool outputHigh = phase == 0;
    return timing.type == CircuitType::Type1 ? outputHigh : !outputHigh;
}

// A time in the prefix of the period it belongs to, so that the figures read
// side by side, and the largest prefix that keeps the period at 0.1 or more:
// "0.5 ms" and "0.25 ms" rather than "500 µs" and "250 µs".
std::string TimeText(double ns, double periodNs, char sep)
{
    return ns > 0 ? WithUnitOf(ns, periodNs * 10, kTimeUnits, 4, sep) : std::string("0");
}

std::string SwingText(const CircuitTiming &timing, char sep)
{
    return FillIn(Translate("the timing node swings from {0} to {1} and switches at {2}"),
                  {Volts(timing.nodeBottom(), sep), Volts(timing.nodeTop(), sep), Volts(timing.threshold(), sep)});
}

// The length of a UTF-8 text in characters.
std::size_t Characters(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Lines of at most `width` characters, broken between words: the drawing's
// text elements are one line each.
std::vector<std::string> Wrapped(const std::string &text, std::size_t width)
{
    std::vector<std::string> lines;
    std::string line;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find(' ', begin);
        if (end == std::string::npos)
            end = text.size();
        const std::string word = text.substr(begin, end - begin);
        if (!line.empty() && Characters(line) + 1 + Characters(word) > width) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        begin = end + 1;
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// The picture's layout, in its own 96-dpi pixels.
constexpr int kWidth = 440;
constexpr int kLine = 15;                // a line of text
constexpr std::size_t kLineChars = 64;   // what fits in a line, at the labels' size
constexpr int kPlotLeft = 60;
constexpr int kPlotRight = kWidth - 16;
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
            for (const std::string &line : Wrapped(text, kLineChars)) {
                Text(6, top, kWidth - 12, line);
                top += kLine;
            }
        return top;
    }
    void Line(int x1, int y1, int x2, int y2) { Add({DrawElement::Kind::Line, {x1, y1}, {x2, y2}}); }
    void Dashes(int x1, int y1, int x2, int y2) { Add({DrawElement::Kind::Dashes, {x1, y1}, {x2, y2}}); }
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
        const bool rising = NodeRises(timing, k % 2);
        const double x0 = xAt(k), width = xAt(k + 1) - xAt(k);
        for (int i = 0; i <= kSamplesPerHalf; ++i) {
            const double share = static_cast<double>(i) / kSamplesPerHalf;
            path.push_back({x0 + share * width, yOf(HalfVoltage(timing, rising, share * half))});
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
            canvas.Text(xAt(k) - 40, kAxis + 4, 80, TimeText(t, timing.periodNs, sep), true);
    }
}

}  // namespace

std::optional<CircuitTiming> TimingOf(double f, int vdd, CircuitType type)
{
    if (!(f > 0) || !std::isfinite(f))
        return std::nullopt;
    const double periodNs = 1e6 / f;
    if (!(periodNs > 0) || !std::isfinite(periodNs))
        return std::nullopt;
    CircuitTiming timing;
    timing.type = type;
    timing.vdd = vdd;
    timing.f = f;
    timing.periodNs = periodNs;
    timing.highNs = periodNs / 2;
    timing.lowNs = periodNs / 2;
    // Each half runs from a clamp to the threshold: from Vdd + 0.6 V down to
    // Vdd/2 towards 0 V, or from -0.6 V up to Vdd/2 towards Vdd; both take
    // tau * ln((Vdd + 0.6) / (Vdd / 2)).
    timing.tauNs = timing.highNs / std::log(timing.nodeTop() / timing.threshold());
    return timing;
}

TimingReading ReadTiming(std::string_view fText, std::string_view rText, std::string_view cText, int vdd,
                         CircuitType type)
{
    TimingReading reading;
    try {
        reading.anyText = !fText.empty() || !rText.empty() || !cText.empty();
        const FieldValue r = Read(rText), c = Read(cText), f = Read(fText);
        std::optional<double> rPart, cPart;
        if (r.parsed && c.parsed) {
            for (const auto &[field, name] : {std::pair{&r, "R"}, std::pair{&c, "C"}})
                if (const std::optional<std::string> problem = Problem(*field, name))
                    reading.missing.push_back(*problem);
            if (reading.missing.empty()) {
                rPart = r.value;
                cPart = c.value;
                double frequency = 0;
                try {
                    frequency = OscillatorFrequency(r.value, c.value, vdd, type);
                } catch (const EMathError &) {
                }
                reading.timing = TimingOf(frequency, vdd, type);
                if (reading.timing) {
                    reading.timing->fromParts = true;
                    reading.timing->r = r.value;
                    reading.timing->c = c.value;
                } else {
                    reading.missing.emplace_back(Translate("R and C give a frequency beyond what can be counted"));
                }
            }
        } else if (f.parsed) {
            if (const std::optional<std::string> problem = Problem(f, "F"))
                reading.missing.push_back(*problem);
            else if (!(reading.timing = TimingOf(f.value, vdd, type)))
                reading.missing.emplace_back(Translate("F gives a period beyond what can be counted"));
        } else {
            for (const auto &[field, name] : {std::pair{&r, "R"}, std::pair{&c, "C"}, std::pair{&f, "F"}})
                if (!field->empty)
                    if (const std::optional<std::string> problem = Problem(*field, name))
                        reading.missing.push_back(*problem);
            reading.missing.emplace_back(Translate("Type R and C, or F, to see the timing"));
        }
        if (reading.timing)
            reading.warnings = LimitWarnings(rPart, cPart, reading.timing->f, vdd, DecimalSeparator());
    } catch (const std::exception &) {
        // Reading the fields only informs: it never stops anything.
        reading.timing.reset();
        reading.missing = {std::string(Translate("The timing cannot be worked out"))};
    }
    return reading;
}

double NodeVoltage(const CircuitTiming &timing, double tNs)
{
    const double half = timing.periodNs / 2;
    const double halves = std::floor(tNs / half);
    const int phase = static_cast<int>(std::fmod(halves, 2.0));
    return HalfVoltage(timing, NodeRises(timing, phase), tNs - halves * half);
}

bool OutputHigh(const CircuitTiming &timing, double tNs)
{
    const double halves = std::floor(tNs / (timing.periodNs / 2));
    return std::fmod(halves, 2.0) == 0;
}

std::string PeriodText(const CircuitTiming &timing, char sep)
{
    return FillIn(Translate("period {0}, output high {1} and low {2}"),
                  {TimeText(timing.periodNs, timing.periodNs, sep), TimeText(timing.highNs, timing.periodNs, sep),
                   TimeText(timing.lowNs, timing.periodNs, sep)});
}

std::string TimingInWords(const TimingReading &reading, char sep)
{
    if (!reading.anyText)
        return {};
    std::string words;
    if (const std::optional<CircuitTiming> &t = reading.timing) {
        const std::string f = WithUnit(t->f, kFrequencyUnits, 4, sep);
        words = t->fromParts ? FillIn(Translate("With R {0} and C {1} this circuit runs at {2}: {3}; {4}."),
                                      {WithUnit(t->r, kResistanceUnits, 4, sep), WithUnit(t->c, kCapacitanceUnits, 4, sep),
                                       f, PeriodText(*t, sep), SwingText(*t, sep)})
                             : FillIn(Translate("At the wanted {0} this circuit runs with {1}; {2}."),
                                      {f, PeriodText(*t, sep), SwingText(*t, sep)});
    } else {
        for (const std::string &line : reading.missing)
            words += (words.empty() ? "" : " ") + line + ".";
    }
    for (const std::string &warning : reading.warnings)
        words += " " + warning;
    return words;
}

Drawing TimingDrawing(const TimingReading &reading, char sep)
{
    Drawing drawing{kWidth, 0, 11, {}};
    Canvas canvas(drawing);
    int bottom = 4;
    if (const std::optional<CircuitTiming> &t = reading.timing) {
        canvas.Text(6, 4, kWidth - 12,
                    "F = " + WithUnit(t->f, kFrequencyUnits, 4, sep) + "     T = " + TimeText(t->periodNs, t->periodNs, sep));
        canvas.Text(6, 4 + kLine, kWidth - 12,
                    FillIn(Translate("Output high {0}, low {1}"),
                           {TimeText(t->highNs, t->periodNs, sep), TimeText(t->lowNs, t->periodNs, sep)}));
        const std::string source =
            t->fromParts ? FillIn(Translate("From R {0} and C {1}"),
                                  {WithUnit(t->r, kResistanceUnits, 4, sep), WithUnit(t->c, kCapacitanceUnits, 4, sep)})
                         : std::string(Translate("From the wanted F"));
        canvas.Text(6, 4 + 2 * kLine, kWidth - 12,
                    FillIn(Translate("{0}; {1} at {2} V"), {source, CaptionOf(TypeButtonOf(t->type)), std::to_string(t->vdd)}));
        DrawTiming(canvas, *t, sep);
        bottom = canvas.Lines(kAxis + 4 + kLine + 4, {std::string(Translate("Ideal gates drawn to the calculation's times."))});
    } else {
        bottom = canvas.Lines(4, {std::string(reading.anyText ? Translate("No timing for the fields as they are")
                                                              : Translate("No timing for the empty fields"))});
        std::vector<std::string> lines;
        for (const std::string &line : reading.missing)
            lines.push_back(line + ".");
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
