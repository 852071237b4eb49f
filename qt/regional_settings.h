#pragma once
// The desktop's separators as the C library resolves the user's numeric
// locale, registered with the core at start (SetSeparatorReading).

#include "core/separators.h"

namespace resonaut::qt {

RawSeparators ReadRegionalSeparators();

}  // namespace resonaut::qt
