#pragma once
// The program's number text: the regional separators, field text to double
// (ParseNumber) and result to field text (FormatNumber, patterns "##" and
// "##.##").

#include <string>
#include <string_view>

namespace resonaut {

// Reads both separators from the user's regional settings, by the reading
// the front end registered (SetSeparatorReading in separators.h). Called at
// start-up and again whenever the system announces a change of settings.
void LoadNumberSettings();

// Sets both separators directly (tests, and callers that know them).
void SetNumberSettings(char decimalSeparator, char thousandsSeparator);

// "." and "," until the first reading.
char DecimalSeparator();
char ThousandsSeparator();

// Field text to double. Raises EConvertError ("\"text\" is an invalid float").
double ParseNumber(std::string_view text);

// Double to field text by the pattern "##" or "##.##". Raises EInvalidOp for NaN.
std::string FormatNumber(std::string_view pattern, double value);

}  // namespace resonaut
