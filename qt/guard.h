#pragma once
// Qt's libraries are built without exception support: an exception must never
// unwind through Qt's frames. Every handler that runs the core's logic or
// drawing is connected through Guarded(), which catches what escapes the
// handler and reports it; the rest (the focus ring, a note shown or hidden)
// only move widgets and raise nothing.

#include "qt/error_report.h"

#include <type_traits>
#include <utility>

namespace resonaut {

template <typename Handler>
auto Guarded(Handler handler)
{
    return [handler = std::move(handler)](auto &&...args) noexcept {
        try {
            // A handler may take the event's arguments or ignore them.
            if constexpr (std::is_invocable_v<const Handler &, decltype(args)...>)
                handler(std::forward<decltype(args)>(args)...);
            else
                handler();
        } catch (...) {
            ReportCurrentException();
        }
    };
}

}  // namespace resonaut
