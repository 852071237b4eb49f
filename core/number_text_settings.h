#pragma once
// The process's one pair of regional separators, written by LoadNumberSettings
// and SetNumberSettings. ParseNumber and FormatNumber read them here on every
// call rather than through DecimalSeparator(): a call per conversion would
// cost more than the rest of their own work. Used only from the GUI thread.

namespace resonaut::number_settings {

inline char decimalSeparator = '.';
inline char thousandsSeparator = ',';

}  // namespace resonaut::number_settings
