#pragma once
// Pictures described once in their own 96-dpi pixels: lines, outlines,
// filled dots and arrow heads, curves, dashed lines and labels, in ink on
// their own ground. The two circuit pictures are described here; each window
// renders a description with its own painter, so it stays sharp at any
// density.

#include "core/window/color.h"
#include "core/oscillator.h"

#include <string>
#include <vector>

namespace resonaut {

struct DrawPoint {
    int x;
    int y;
};

// A point of a curve, between pixel positions.
struct DrawPointF {
    double x;
    double y;
};

// A straight piece of a line, both end pixels covered.
struct DrawSegment {
    DrawPoint from;
    DrawPoint to;
};

// One element of a picture. Coordinates are pixel positions: a one-pixel
// line from (x1, y1) to (x2, y2) covers both end pixels.
struct DrawElement {
    enum class Kind {
        Line,       // from a to b
        Rectangle,  // outline from corner a to corner b (inclusive)
        Circle,     // outline centred on a, radius r
        Disc,       // filled, centred on a, radius r
        Triangle,   // filled, corners a, b, c
        Text,       // UTF-8 `text` in the box from a to b (exclusive), centred or left-aligned
        Curve,      // a smooth line through `path`, drawn with anti-aliasing where the painter has it
        Dashes,     // a dashed line from a to b, drawn as its `dashes` (3 pixels drawn, 3 left out)
    };
    Kind kind;
    DrawPoint a{};
    DrawPoint b{};
    DrawPoint c{};
    int r = 0;
    std::string text{};
    bool centred = true;
    std::vector<DrawPointF> path{};
    std::vector<DrawSegment> dashes{};
};

struct Drawing {
    int width;
    int height;
    int textPixelSize;  // the labels' character height
    std::vector<DrawElement> elements;
    // A picture's own ground and ink, so that it reads the same under any
    // style and palette.
    TColor ground = 0xFFFFFF;
    TColor ink = 0x000000;
};

// Type1: three gates, 229 x 136; Type2: two gates, 205 x 130. The output's
// caption is in the catalogue's language.
const Drawing &CircuitDrawing(CircuitType type);

}  // namespace resonaut
