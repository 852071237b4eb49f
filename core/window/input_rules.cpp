/*
 * Judges keystrokes and spin-edit texts from the arguments alone, keeping no state between calls.
 * For a value field, FilterValueKey yields the character to insert, and ExplainsRefusal and the
 * hints deal with what it refuses. For the spin edit, SpinValueFromText turns the text into a
 * value, which SpinStep moves and SpinText writes back, while SpinLimitUsed tries further digits
 * before it reports a limit. The spin edit's readings go through ParseNumber and take
 * EConvertError and NaN as no number.
 */
#include "core/window/input_rules.h"

#include "core/error_kinds.h"
#include "core/number_text.h"
#include "core/translation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace resonaut {

char TypedCharacterOf(char32_t codePoint) { return codePoint > 0x7F ? '?' : static_cast<char>(codePoint); }

KeyVerdict FilterValueKey(char key, std::string_view fieldText, char decimalSeparator)
{
    if ((key >= '0' && key <= '9') || key == kBackspaceKey)
        return {key, true};
    if (key == ',' || key == '.') {
        // A separator keystroke withdraws the highlight even when refused.
        const bool hasSeparator = fieldText.find(decimalSeparator) != std::string_view::npos;
        // With '.' as the separator, a typed ',' becomes '.' after "47" but NUL after "4.7".
        return {hasSeparator ? '\0' : decimalSeparator, true};
    }
    return {'\0', false};
}

bool ExplainsRefusal(char key)
{
    const bool shortcut = key == kCopyKey || key == kPasteKey || key == kCutKey || key == kUndoKey;
    // The cast keeps a character above 0x7F from turning negative where char is signed, which
    // would fail the 0x20 test; 0x7F is DEL, a control character.
    return shortcut || (static_cast<unsigned char>(key) >= 0x20 && key != 0x7f);
}

std::string ShortcutKeyHint(char key)
{
    switch (key) {
    case kCopyKey: return std::string(Translate("Ctrl+C: copy with Ctrl+Insert here"));
    case kPasteKey: return std::string(Translate("Ctrl+V: paste with Shift+Insert here"));
    case kCutKey: return std::string(Translate("Ctrl+X: cut with Shift+Delete here"));
    case kUndoKey: return std::string(Translate("Ctrl+Z: use Undo in the field's menu here"));
    default: return {};
    }
}

std::string RefusedKeyHint(std::string_view unit, std::string_view example, char decimalSeparator)
{
    std::string written(example);
    // Each '.' in the example is replaced, so under a comma "4k7 is 4.7" reads "4k7 is 4,7"; a
    // full stop used as punctuation would change too.
    std::replace(written.begin(), written.end(), '.', decimalSeparator);
    return FillIn(decimalSeparator == ',' ? Translate("{0}: digits and one decimal comma only ({1})")
                                          : Translate("{0}: digits and one decimal point only ({1})"),
                  {unit, written});
}

std::string RefusedSpinKeyHint(std::string_view unit, int min, int max)
{
    return FillIn(Translate("{0}: a whole number from {1} to {2}"), {unit, std::to_string(min), std::to_string(max)});
}

namespace {

// The spin edit's text as a number, or nothing.
std::optional<double> SpinNumber(std::string_view text)
{
    try {
        const double value = ParseNumber(text);
        if (!std::isnan(value))
            return value;
    } catch (const EConvertError &) {
    }
    return std::nullopt;
}

bool Within(double value, int min, int max) { return value >= min && value <= max; }

}  // namespace

std::optional<int> SpinLimitUsed(std::string_view text, int min, int max)
{
    const std::optional<double> value = SpinNumber(text);
    if (!value || Within(*value, min, max))
        return std::nullopt;
    // A text that can come back into the limits gets there with at most as
    // many more digits as the largest value has: "1" becomes "12", "0"
    // becomes "07"; beyond that every text is only larger.
    const int reach = static_cast<int>(std::to_string(std::max(std::abs(min), std::abs(max))).size());
    std::string longer(text);
    const auto comesBack = [&](const auto &self, int more) -> bool {
        if (more == 0)
            return false;
        // Tries the ten digits and, below each, the longer texts. With 5 to 15 reach is 2, so "2"
        // runs from "20" to "299" without a hit, while "1" stops at "10".
        for (char digit = '0'; digit <= '9'; ++digit) {
            longer.push_back(digit);
            const std::optional<double> next = SpinNumber(longer);
            const bool back = (next && Within(*next, min, max)) || self(self, more - 1);
            // Taken off before the return, so that each level hands the text back as it got it.
            longer.pop_back();
            if (back)
                return true;
        }
        return false;
    };
    if (comesBack(comesBack, reach))
        return std::nullopt;
    // The text is a number outside the limits here, so the min passed as previous goes unused:
    // "20" gives 15 and "2" gives 5.
    return SpinValueFromText(text, min, min, max);
}

std::string SpinLimitHint(std::string_view unit, int min, int max, int used)
{
    return FillIn(Translate("{0}: {1} to {2}; {3} is used"),
                  {unit, std::to_string(min), std::to_string(max), std::to_string(used)});
}

bool SpinKeyAdmitted(char key)
{
    const bool clipboard =
        key == kSelectAllKey || key == kCopyKey || key == kPasteKey || key == kCutKey || key == kUndoKey;
    return (key >= '0' && key <= '9') || key == '+' || key == '-' || key == kBackspaceKey || clipboard;
}

int SpinValueFromText(std::string_view text, int previous, int min, int max)
{
    double value = 0.0;
    try {
        value = ParseNumber(text);
    } catch (const EConvertError &) {
        return previous;
    }
    if (std::isnan(value))
        return previous;
    // Both limits are tested on the double before the cast, because converting a double beyond
    // int's range is undefined.
    if (value <= min)
        return min;
    if (value >= max)
        return max;
    // 6.5 gives 6 and 7.5 gives 8.
    return static_cast<int>(std::nearbyint(value));  // the default rounding: ties to even
}

std::optional<int> SpinStep(int value, int delta, int min, int max)
{
    // std::clamp needs a high bound not below the low one, so a max under min is raised to min.
    const long long high = std::max(min, max);
    // Added in long long so that a large delta cannot overflow int. With 5 to 15, 14 plus 5 gives
    // 15, and a further step up gives nothing.
    const auto next =
        static_cast<int>(std::clamp(static_cast<long long>(value) + delta, static_cast<long long>(min), high));
    if (next == value)
        return std::nullopt;
    return next;
}

bool SelectsWholeText(FieldMoment moment, bool pressBroughtFocus)
{
    switch (moment) {
    case FieldMoment::EnteredByTab:
    case FieldMoment::ReturnReleased:
    case FieldMoment::SelectAllPressed: return true;
    case FieldMoment::LeftRelease: break;
    }
    return pressBroughtFocus;
}

std::string SpinText(int value, int min, int max) { return std::to_string(std::clamp(value, min, std::max(min, max))); }

}  // namespace resonaut
