#include "win32/circuit_picture.h"

#include "core/window/circuit_drawing.h"
#include "win32/accessibility.h"
#include "win32/control_ids.h"
#include "win32/drawing_painter.h"
#include "win32/error_report.h"
#include "win32/window_class.h"

namespace resonaut::win32 {
namespace {

void Paint(HWND window, const PictureParams &params)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    RECT client;
    GetClientRect(window, &client);
    HBRUSH background = CreateSolidBrush(params.background);
    FillRect(dc, &client, background);
    DeleteObject(background);
    PaintDrawing(dc, CircuitDrawing(params.circuit), params.dpi, params.face);
    EndPaint(window, &ps);
}

LRESULT CALLBACK PictureProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return RunGuardedMessage([&]() -> LRESULT {
        auto *params = reinterpret_cast<PictureParams *>(GetWindowLongPtrW(window, GWLP_USERDATA));
        switch (message) {
        case WM_NCCREATE: {
            const auto *given =
                static_cast<const PictureParams *>(reinterpret_cast<const CREATESTRUCTW *>(lParam)->lpCreateParams);
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new PictureParams(*given)));
            break;
        }
        case WM_NCDESTROY:
            delete params;
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            break;
        case kDescriptionMessage:
            if (params)
                *reinterpret_cast<std::wstring *>(lParam) = params->description;
            return 0;
        case WM_ERASEBKGND: return 1;  // painted whole in WM_PAINT
        case WM_PAINT:
            if (params) {
                Paint(window, *params);
                return 0;
            }
            break;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    });
}

}  // namespace

void RegisterPictureClass(HINSTANCE instance) { RegisterWindowClass(instance, {kPictureClass, PictureProc}); }

void SetPictureDescription(HWND picture, const std::wstring &description)
{
    if (auto *params = reinterpret_cast<PictureParams *>(GetWindowLongPtrW(picture, GWLP_USERDATA))) {
        params->description = description;
        AnnounceDescriptionChange(picture);
    }
}

}  // namespace resonaut::win32
