// The cost of drawing the timing popup against drawing a circuit picture,
// each painted whole into an image with the Qt window's painter: the timing
// counted from the field texts (reading them and laying the picture out)
// and painted, against the three-gate circuit painted. Run on the offscreen
// platform: bench/drawing_cost -platform offscreen
#include "core/window/circuit_drawing.h"
#include "core/circuit_timing.h"
#include "core/window/timing_picture.h"
#include "core/number_text.h"
#include "qt/drawing_painter.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// One painting of `drawing` into an image of its size, made once: what a
// window's paint event does.
void Paint(const resonaut::Drawing &drawing, QImage &image)
{
    QPainter painter(&image);
    resonaut::qt::PaintDrawing(painter, drawing, QFont(QStringLiteral("Liberation Sans")));
    benchmark::DoNotOptimize(image.constBits());
}

void PaintRepeatedly(benchmark::State &state, const resonaut::Drawing &drawing)
{
    QImage image(drawing.width, drawing.height, QImage::Format_RGB32);
    for (auto _ : state)
        Paint(drawing, image);
    state.counters["pixels"] = drawing.width * drawing.height;
}

void CircuitPicture(benchmark::State &state)
{
    PaintRepeatedly(state, resonaut::CircuitDrawing(resonaut::CircuitType::Type1));
}
BENCHMARK(CircuitPicture);

void TimingPopup(benchmark::State &state)
{
    PaintRepeatedly(
        state, resonaut::TimingDrawing(resonaut::ReadTiming("", "100", "5400", 5, resonaut::CircuitType::Type1), '.'));
}
BENCHMARK(TimingPopup);

// Laying the popup out afresh from the fields, as it does while it follows them.
void TimingLayout(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(
            resonaut::TimingDrawing(resonaut::ReadTiming("", "100", "5400", 5, resonaut::CircuitType::Type1), '.'));
}
BENCHMARK(TimingLayout);

// What each keystroke now adds: the timing read from the fields and put in words.
void TimingInWords(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(resonaut::TimingInWords(
            resonaut::ReadTiming("", "100", "5400", 5, resonaut::CircuitType::Type1), resonaut::DecimalSeparator()));
}
BENCHMARK(TimingInWords);

}  // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
