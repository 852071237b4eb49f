// What the circuit does with the parts in the fields: the frequency of R and
// C against the two calculations, the node's path against the threshold, the
// picture's curves against its edges, and what the popup says of bad input.
#include "core/circuit_timing.h"
#include "core/window/timing_picture.h"
#include "core/number_text.h"
#include "core/oscillator.h"
#include "core/unit_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace resonaut {
namespace {

struct Worked {
    double f, part;
    int vdd;
    CircuitType type;
};

// The calculations' worked examples turned round: the part they give, with
// the given part, runs at the wanted frequency again.
TEST(OscillatorFrequency, GivesBackWhatTheCalculationsWanted)
{
    const Worked rows[] = {{1, 100, 5, CircuitType::Type1},  {1, 100, 5, CircuitType::Type2},
                           {1, 100, 15, CircuitType::Type1}, {10, 1000, 12, CircuitType::Type1},
                           {3.3, 47, 9, CircuitType::Type1}, {0.5, 220, 5, CircuitType::Type2},
                           {38, 22, 15, CircuitType::Type2}, {0.002, 100, 5, CircuitType::Type1}};
    for (const Worked &w : rows) {
        const double c = CalcCapacitance(w.f, w.part, w.vdd, w.type);
        EXPECT_NEAR(OscillatorFrequency(w.part, c, w.vdd, w.type), w.f, w.f * 1e-12) << w.f << " kHz, R " << w.part;
        const double r = CalcResistance(w.f, w.part, w.vdd, w.type);
        EXPECT_NEAR(OscillatorFrequency(r, w.part, w.vdd, w.type), w.f, w.f * 1e-12) << w.f << " kHz, C " << w.part;
    }
    EXPECT_EQ(OscillatorFrequency(100, 5400, 5, CircuitType::Type1), 1.0);  // C = 5400 from F = 1, R = 100
}

class TimingTest : public testing::Test {
protected:
    void SetUp() override { SetNumberSettings('.', ','); }
};

struct Figures {
    const char *f, *r, *c;
    int vdd;
    CircuitType type;
    const char *frequency, *period;
};

TEST_F(TimingTest, FiguresInTheUnitThatReadsBest)
{
    const Figures rows[] = {
        {"", "100", "5400", 5, CircuitType::Type1, "1 kHz", "period 1 ms, output high 0.5 ms and low 0.5 ms"},
        {"", "100", "5400", 5, CircuitType::Type2, "888.9 Hz",
         "period 1.125 ms, output high 0.5625 ms and low 0.5625 ms"},
        {"", "100", "5400", 15, CircuitType::Type2, "977.8 Hz",
         "period 1.023 ms, output high 0.5114 ms and low 0.5114 ms"},
        {"2", "", "", 5, CircuitType::Type1, "2 kHz", "period 0.5 ms, output high 0.25 ms and low 0.25 ms"},
        // F's own when R and C are not both numbers.
        {"2", "abc", "", 5, CircuitType::Type1, "2 kHz", "period 0.5 ms, output high 0.25 ms and low 0.25 ms"},
        {"0.002", "", "", 5, CircuitType::Type1, "2 Hz", "period 0.5 s, output high 0.25 s and low 0.25 s"},
        {"38", "", "", 5, CircuitType::Type1, "38 kHz", "period 26.32 µs, output high 13.16 µs and low 13.16 µs"},
        // Below 1 Hz in hertz, never in millihertz, which reads as megahertz.
        {"0.0001", "", "", 5, CircuitType::Type1, "0.1 Hz", "period 10 s, output high 5 s and low 5 s"},
        {"", "680", "1000000", 9, CircuitType::Type1, "0.8259 Hz",
         "period 1.211 s, output high 0.6054 s and low 0.6054 s"},
        // The wanted F with every digit typed.
        {"32.768", "", "", 5, CircuitType::Type1, "32.768 kHz",
         "period 30.52 \u00B5s, output high 15.26 \u00B5s and low 15.26 \u00B5s"},
        // Halves that add up to the period as written: 12.5 + 12.5 would be 25.
        {"", "14.44", "1000", 12, CircuitType::Type1, "40.01 kHz",
         "period 24.99 \u00B5s, output high 12.496 \u00B5s and low 12.496 \u00B5s"},
        {"", "109.09", "10000", 5, CircuitType::Type2, "440 Hz",
         "period 2.273 ms, output high 1.1364 ms and low 1.1364 ms"},
        // Far beyond the prefixes: still a short text, nothing overflows.
        {"", "1e-3", "1e-3", 5, CircuitType::Type1, "540000 GHz",
         "period 0.001852 ps, output high 9.259e\u221204 ps and low 9.259e\u221204 ps"},
        {"", "1000", "1e9", 5, CircuitType::Type1, "5.4e\u221204 Hz",
         "period 1852 s, output high 925.9 s and low 925.9 s"},
        // A period near the largest double: ten times it, which picks the prefix, is beyond the doubles.
        {"1e-302", "", "", 5, CircuitType::Type1, "1e\u2212299 Hz",
         "period 1e+299 s, output high 5e+298 s and low 5e+298 s"},
    };
    for (const Figures &row : rows) {
        const TimingReading reading = ReadTiming(row.f, row.r, row.c, row.vdd, row.type);
        ASSERT_TRUE(reading.timing) << row.r << " " << row.c;
        EXPECT_EQ(FrequencyText(*reading.timing, '.'), row.frequency);
        EXPECT_EQ(PeriodText(*reading.timing, '.'), row.period);
        EXPECT_EQ(reading.timing->highNs, reading.timing->lowNs);
        // The picture's figures too: its time axis runs to two periods.
        for (const DrawElement &element : TimingDrawing(reading, '.').elements)
            EXPECT_EQ(element.text.find("inf"), std::string::npos) << row.f << ": " << element.text;
    }
}

TEST_F(TimingTest, InWords)
{
    EXPECT_EQ(TimingInWords(ReadTiming("", "100", "5400", 5, CircuitType::Type1), '.'),
              "With R 100 k\u03A9 and C 5.4 nF this circuit runs at 1 kHz: period 1 ms, output high 0.5 ms and low "
              "0.5 ms; the timing node swings from \u22120.6 V to 5.6 V and switches at 2.5 V.");
    EXPECT_EQ(TimingInWords(ReadTiming("2", "", "", 12, CircuitType::Type1), ','),
              "At the wanted 2 kHz this circuit runs with period 0,5 ms, output high 0,25 ms and low 0,25 ms; the "
              "timing node swings from \u22120,6 V to 12,6 V and switches at 6 V.");
    EXPECT_EQ(TimingInWords(ReadTiming("", "", "", 5, CircuitType::Type1), '.'), "");
}

struct Bad {
    const char *f, *r, *c;
    std::vector<std::string> missing;
};

// Nothing false is drawn: what is missing is said instead, and nothing raises.
TEST_F(TimingTest, WhatIsMissing)
{
    const Bad rows[] = {
        {"", "0", "5400", {"R must be above zero"}},
        {"1", "100", "-5", {"C must be above zero"}},
        {"", "nan", "5", {"R is not a number"}},
        {"", "inf", "5", {"R must be a finite number"}},
        {"", "1e300", "1e300", {"R and C give a frequency beyond what can be counted"}},
        {"", "1e-300", "1e-300", {"R and C give a frequency beyond what can be counted"}},
        {"0", "", "", {"F must be above zero"}},
        {"", "abc", "", {"R is not a number", "Type R and C, or F, to see the timing"}},
        {"", "", "", {"Type R and C, or F, to see the timing"}},
        {"1e-320", "", "", {"F gives a period beyond what can be counted"}},
    };
    for (const Bad &row : rows) {
        const TimingReading reading = ReadTiming(row.f, row.r, row.c, 5, CircuitType::Type1);
        EXPECT_FALSE(reading.timing) << row.r;
        EXPECT_EQ(reading.missing, row.missing) << row.f << "|" << row.r << "|" << row.c;
        const Drawing drawing = TimingDrawing(reading, '.');
        EXPECT_TRUE(std::none_of(drawing.elements.begin(), drawing.elements.end(),
                                 [](const DrawElement &e) { return e.kind == DrawElement::Kind::Curve; }));
    }
}

TEST_F(TimingTest, WarningsOfTheParts)
{
    const TimingReading big = ReadTiming("", "100", "2.7e6", 5, CircuitType::Type1);
    ASSERT_EQ(big.warnings.size(), 1u);
    EXPECT_NE(big.warnings[0].find("never an electrolytic"), std::string::npos);
    const TimingReading small = ReadTiming("", "4.7", "47", 5, CircuitType::Type1);
    EXPECT_EQ(small.warnings.size(), 3u);  // R below 10 kΩ, C below 100 pF, too fast for the gates
    EXPECT_TRUE(ReadTiming("1", "", "", 5, CircuitType::Type1).warnings.empty());
}

// Every text of the picture lies within its width, and the time labels' boxes,
// centred on their marks, hold their text at about 7 pixels a bold character.
TEST_F(TimingTest, PictureTextsStayWithinTheDrawing)
{
    const struct {
        const char *f, *r, *c;
        int vdd;
        CircuitType type;
        char separator;
    } rows[] = {
        {"", "109.09", "10000", 5, CircuitType::Type2, '.'},  // 4.545 ms at the last mark
        {"", "14.44", "1000", 12, CircuitType::Type1, ','},   // 49,98 µs
        {"", "1000", "561600", 9, CircuitType::Type1, '.'},
        {"0.0001", "", "", 5, CircuitType::Type1, '.'},
        {"", "4.7", "47", 5, CircuitType::Type1, '.'},  // the warnings too
        {"1e-302", "", "", 5, CircuitType::Type1, '.'},
        {"", "0", "", 5, CircuitType::Type1, '.'},  // what is missing
    };
    const auto characters = [](const std::string &text) {
        return static_cast<int>(std::count_if(text.begin(), text.end(),
                                              [](char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; }));
    };
    for (const auto &row : rows) {
        const TimingReading reading = ReadTiming(row.f, row.r, row.c, row.vdd, row.type);
        const Drawing d = TimingDrawing(reading, row.separator);
        const DrawElement *last = nullptr;
        for (const DrawElement &e : d.elements) {
            if (e.kind != DrawElement::Kind::Text)
                continue;
            EXPECT_GE(e.a.x, 0) << e.text;
            EXPECT_LE(e.b.x, d.width) << e.text;
            if (e.centred && (!last || e.a.x > last->a.x))
                last = &e;
        }
        if (reading.timing) {
            ASSERT_NE(last, nullptr) << row.r;
            EXPECT_GE(last->b.x - last->a.x, 7 * std::max(9, characters(last->text))) << last->text;
        }
    }
}

// The node meets the threshold at the end of each half period, jumps to a
// clamp at each edge, and follows the output as each circuit wires it.
TEST_F(TimingTest, NodeCrossesTheThresholdAtEachEdge)
{
    for (const CircuitType type : {CircuitType::Type1, CircuitType::Type2})
        for (const int vdd : {5, 15}) {
            const CircuitTiming t = *TimingOf(1.0, vdd, type);
            const double half = t.periodNs / 2;
            for (int k = 1; k <= 4; ++k) {
                const double edge = k * half;
                EXPECT_NEAR(NodeVoltage(t, edge - 1e-6 * half), t.threshold(), 1e-4) << k;
                const double after = NodeVoltage(t, edge + 1e-9 * half);
                EXPECT_TRUE(std::fabs(after - t.nodeTop()) < 1e-6 || std::fabs(after - t.nodeBottom()) < 1e-6) << after;
                EXPECT_NE(OutputHigh(t, edge - 1e-6 * half), OutputHigh(t, edge + 1e-6 * half));
            }
            // Three gates: R1 runs to the output, so the node rises while it is high;
            // two gates: to the first gate's output, so it falls.
            const bool rises = NodeVoltage(t, 0.5 * half) > NodeVoltage(t, 0.1 * half);
            EXPECT_TRUE(OutputHigh(t, 0.1 * half));
            EXPECT_EQ(rises, type == CircuitType::Type1);
            for (double s = 0; s < 2 * t.periodNs; s += half / 16) {
                EXPECT_LE(NodeVoltage(t, s), t.nodeTop() + 1e-9);
                EXPECT_GE(NodeVoltage(t, s), t.nodeBottom() - 1e-9);
            }
        }
}

// In the picture, the curve meets the dashed threshold where the output's
// edges stand.
TEST_F(TimingTest, PictureEdgesStandAtTheCrossings)
{
    for (const CircuitType type : {CircuitType::Type1, CircuitType::Type2}) {
        const Drawing d = TimingDrawing(ReadTiming("", "100", "5400", 5, type), '.');
        const auto curve = std::find_if(d.elements.begin(), d.elements.end(),
                                        [](const DrawElement &e) { return e.kind == DrawElement::Kind::Curve; });
        const auto threshold = std::find_if(d.elements.begin(), d.elements.end(), [](const DrawElement &e) {
            return e.kind == DrawElement::Kind::Dashes && e.a.y == e.b.y;
        });
        ASSERT_NE(curve, d.elements.end());
        ASSERT_NE(threshold, d.elements.end());
        std::vector<int> edges;  // the output's vertical lines
        int outputTop = 1 << 20;
        for (const DrawElement &e : d.elements)
            if (e.kind == DrawElement::Kind::Line && e.a.x == e.b.x && e.a.y != e.b.y && e.b.y < threshold->a.y) {
                edges.push_back(e.a.x);
                outputTop = std::min(outputTop, e.a.y);
            }
        ASSERT_EQ(edges.size(), 5u);
        for (std::size_t i = 1; i + 1 < edges.size(); ++i) {
            // The last point of the half that ends at this edge.
            const auto crossing = std::find_if(curve->path.begin() + 1, curve->path.end(),
                                               [&](const DrawPointF &p) { return p.x == edges[i]; });
            ASSERT_NE(crossing, curve->path.end());
            EXPECT_NEAR(crossing->y, threshold->a.y, 0.5) << "edge " << i;
        }
        EXPECT_LT(outputTop, threshold->a.y);
        EXPECT_GT(d.height, 230);
    }
}

// Every dashed line is given as its dashes, so that each painter draws the
// same pattern: 3 pixels drawn and 3 left out along the line, from its first
// pixel, the last dash cut at the line's end.
TEST_F(TimingTest, DashedLinesAreGivenAsTheirDashes)
{
    const Drawing d = TimingDrawing(ReadTiming("", "100", "5400", 5, CircuitType::Type1), '.');
    int lines = 0;
    for (const DrawElement &e : d.elements) {
        if (e.kind != DrawElement::Kind::Dashes)
            continue;
        ++lines;
        const bool across = e.a.y == e.b.y;
        ASSERT_TRUE(across || e.a.x == e.b.x);
        const int from = across ? std::min(e.a.x, e.b.x) : std::min(e.a.y, e.b.y);
        const int to = across ? std::max(e.a.x, e.b.x) : std::max(e.a.y, e.b.y);
        ASSERT_EQ(e.dashes.size(), static_cast<std::size_t>((to - from) / 6 + 1));
        for (std::size_t i = 0; i < e.dashes.size(); ++i) {
            const DrawSegment &dash = e.dashes[i];
            const int start = from + 6 * static_cast<int>(i);
            const int end = std::min(start + 2, to);
            EXPECT_EQ(across ? dash.from.y : dash.from.x, across ? e.a.y : e.a.x);
            EXPECT_EQ(across ? dash.to.y : dash.to.x, across ? e.a.y : e.a.x);
            EXPECT_EQ(across ? dash.from.x : dash.from.y, start);
            EXPECT_EQ(across ? dash.to.x : dash.to.y, end);
        }
    }
    EXPECT_EQ(lines, 7) << "the threshold and two pieces of each of the three inner edges";
}

}  // namespace
}  // namespace resonaut
