#pragma once
// The browser is the page's platform: its separators are those Intl gives
// for the browser's language, registered with the core at start
// (SetSeparatorReading) and read again when the language changes.

#include "core/separators.h"

namespace resonaut::web {

RawSeparators ReadRegionalSeparators();

}  // namespace resonaut::web
