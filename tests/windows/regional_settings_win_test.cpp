// The Windows program's reading of the regional separators, run under wine
// with the locale chosen by LC_ALL. Arguments: the expected decimal and thousands
// separators as character codes. Prints the raw settings it read.
#include "core/number_text.h"
#include "win32/regional_settings.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string Describe(const std::optional<std::u16string> &raw)
{
    if (!raw)
        return "(query failed)";
    std::string out = "\"";
    char buffer[16];
    for (char16_t unit : *raw) {
        std::snprintf(buffer, sizeof buffer, "%sU+%04X", out.size() > 1 ? " " : "", static_cast<unsigned>(unit));
        out += buffer;
    }
    return out + "\"";
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: regional_settings_win_test DECIMAL-CODE THOUSANDS-CODE\n");
        return 2;
    }
    const char decimal = static_cast<char>(std::strtol(argv[1], nullptr, 0));
    const char thousands = static_cast<char>(std::strtol(argv[2], nullptr, 0));

    const resonaut::RawSeparators raw = resonaut::win32::ReadRegionalSeparators();
    resonaut::SetSeparatorReading(resonaut::win32::ReadRegionalSeparators);  // as the program's entry does
    resonaut::LoadNumberSettings();
    std::printf("LC_ALL=%s decimal %s -> '%c', thousands %s -> '%c'\n", std::getenv("LC_ALL"),
                Describe(raw.decimal).c_str(), resonaut::DecimalSeparator(), Describe(raw.thousands).c_str(),
                resonaut::ThousandsSeparator());
    if (resonaut::DecimalSeparator() != decimal || resonaut::ThousandsSeparator() != thousands) {
        std::printf("FAIL: expected '%c' and '%c'\n", decimal, thousands);
        return 1;
    }
    return 0;
}
