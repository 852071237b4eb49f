#include "win32/face.h"

#include "core/window/window_description.h"
#include "win32/dpi.h"
#include "win32/text.h"

#include <string>

namespace resonaut::win32 {

const wchar_t *WindowFaceName()
{
    static const std::wstring face = Wide(kMainWindow.fontFace);
    return face.c_str();
}

// The Cyrillic character set: the circuit pictures label their output
// "Выход", and a face asked for in another set may be a different font.
HFONT WindowFont(int pixelHeight, bool underline, const wchar_t *face)
{
    return CreateFontW(-pixelHeight, 0, 0, 0, kMainWindow.fontBold ? FW_BOLD : FW_NORMAL, FALSE, underline, FALSE,
                       RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       kMainWindow.fontSmoothed ? DEFAULT_QUALITY : NONANTIALIASED_QUALITY, VARIABLE_PITCH | FF_SWISS,
                       face);
}

HFONT WindowFonts::Font(int pixelSize, bool underline)
{
    HFONT &font = fonts_[underline ? -pixelSize : pixelSize];
    if (!font)
        font = WindowFont(Scale(pixelSize, dpi_), underline);
    return font;
}

void WindowFonts::Release()
{
    for (const auto &[height, font] : fonts_)
        DeleteObject(font);
    fonts_.clear();
}

}  // namespace resonaut::win32
