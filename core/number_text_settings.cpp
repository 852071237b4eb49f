/*
 * Fills the shared separator pair from a registered reading function or from given characters;
 * registering alone changes neither separator until the next LoadNumberSettings.
 */
#include "core/number_text_settings.h"
#include "core/number_text.h"
#include "core/separators.h"

namespace resonaut {
namespace {

SeparatorReading gReading = nullptr;

}  // namespace

void SetSeparatorReading(SeparatorReading reading) { gReading = reading; }

void LoadNumberSettings()
{
    // With no reading registered, a default RawSeparators goes through the same selection.
    const RawSeparators raw = gReading ? gReading() : RawSeparators{};
    auto view = [](const std::optional<std::u16string> &s) -> std::optional<std::u16string_view> {
        if (!s)
            return std::nullopt;
        return std::u16string_view(*s);
    };
    number_settings::decimalSeparator = SelectSeparator(view(raw.decimal), '.');
    number_settings::thousandsSeparator = SelectSeparator(view(raw.thousands), ',');
}

// Both characters are stored as given, and the next LoadNumberSettings replaces them.
void SetNumberSettings(char decimalSeparator, char thousandsSeparator)
{
    number_settings::decimalSeparator = decimalSeparator;
    number_settings::thousandsSeparator = thousandsSeparator;
}

char DecimalSeparator() { return number_settings::decimalSeparator; }
char ThousandsSeparator() { return number_settings::thousandsSeparator; }

}  // namespace resonaut
