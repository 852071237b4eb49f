#pragma once
// The regional separators from the user's locale with GetLocaleInfoW,
// registered with the core at start (SetSeparatorReading).

#include "core/separators.h"

namespace resonaut::win32 {

RawSeparators ReadRegionalSeparators();

}  // namespace resonaut::win32
