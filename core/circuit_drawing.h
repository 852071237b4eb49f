#pragma once
// The two circuit pictures, described once in the picture's own 96-dpi
// pixels: black lines, outlines, filled dots and arrow heads, and labels on a
// white ground. Each window renders the description with its own painter, so
// both stay sharp at any density.

#include "core/color.h"
#include "core/oscillator.h"

#include <string>
#include <vector>

namespace resonaut {

struct DrawPoint {
    int x;
    int y;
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
    };
    Kind kind;
    DrawPoint a{};
    DrawPoint b{};
    DrawPoint c{};
    int r = 0;
    std::string text;
    bool centred = true;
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

// Type1: three gates, 229 x 136; Type2: two gates, 205 x 130.
const Drawing &CircuitDrawing(CircuitType type);

}  // namespace resonaut
