#pragma once
// The window's face as a GDI font, bold and unsmoothed as the window's
// description says, for the controls and the pictures' captions alike.

#include <windows.h>

#include <map>

namespace resonaut::win32 {

// The face's name from the description; Windows maps it to a near face where
// it is missing.
const wchar_t *WindowFaceName();

// A new font of the window's face, `pixelHeight` pixels high (characters, not
// cells); the caller deletes it.
HFONT WindowFont(int pixelHeight, bool underline, const wchar_t *face = WindowFaceName());

// The window's fonts at its density, each size made once and all of them
// deleted together.
class WindowFonts {
public:
    explicit WindowFonts(int dpi) : dpi_(dpi) {}
    ~WindowFonts() { Release(); }
    WindowFonts(const WindowFonts &) = delete;
    WindowFonts &operator=(const WindowFonts &) = delete;

    // The face `pixelSize` pixels high at 96 dpi, scaled.
    HFONT Font(int pixelSize, bool underline);
    void Release();

private:
    int dpi_;
    std::map<int, HFONT> fonts_;  // by signed pixel height; underlined ones negative
};

}  // namespace resonaut::win32
