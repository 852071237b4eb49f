#pragma once
// What only the web page says: the confirmation of "Copy results", which the
// desktop's clipboard needs none of, and the page's words once Abort has
// ended the calculator, where the desktop's program is simply gone.

#include "core/translation.h"

#include <string_view>

namespace resonaut {

inline constexpr std::string_view kResultsCopied = ForTranslation("Results copied");
inline constexpr std::string_view kResultsNotCopied = ForTranslation("The browser did not let the results be copied");
inline constexpr std::string_view kCalculatorEnded =
    ForTranslation("The calculator was ended. Start it again to go on calculating.");
inline constexpr std::string_view kStartAgain = ForTranslation("Start again");

}  // namespace resonaut
