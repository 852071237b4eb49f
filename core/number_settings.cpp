/*
 * Keeps the two separator characters in process-wide variables, which a platform reading or a
 * direct call overwrites and the two getters return.
 */
#include "core/number_text.h"
#include "core/separators.h"

namespace resonaut {
namespace {

// One instance for the whole process, used only from the GUI thread.
char gDecimalSeparator = '.';
char gThousandsSeparator = ',';

}  // namespace

void LoadNumberSettings()
{
    const RawSeparators raw = ReadPlatformSeparators();
    // An absent setting stays nullopt, distinct from an empty string; the view borrows from raw,
    // which must outlive both selections.
    auto view = [](const std::optional<std::u16string> &s) -> std::optional<std::u16string_view> {
        if (!s)
            return std::nullopt;
        return std::u16string_view(*s);
    };
    gDecimalSeparator = SelectSeparator(view(raw.decimal), '.');
    gThousandsSeparator = SelectSeparator(view(raw.thousands), ',');
}

void SetNumberSettings(char decimalSeparator, char thousandsSeparator)
{
    gDecimalSeparator = decimalSeparator;
    gThousandsSeparator = thousandsSeparator;
}

char DecimalSeparator() { return gDecimalSeparator; }
char ThousandsSeparator() { return gThousandsSeparator; }

}  // namespace resonaut
