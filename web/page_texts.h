#pragma once
// What only the web page says: the confirmation of "Copy results", which the
// desktop's clipboard needs none of, the page's words once Abort has ended
// the calculator, where the desktop's program is simply gone, and why the
// calculator did not start. The texts are the one catalogue's, as every
// other text.

#include "core/translation.h"

#include <string_view>

namespace resonaut::web {

inline constexpr std::string_view kResultsCopied = ForTranslation("Results copied");
inline constexpr std::string_view kResultsNotCopied = ForTranslation("The browser did not let the results be copied");
inline constexpr std::string_view kCalculatorEnded =
    ForTranslation("The calculator was ended. Start it again to go on calculating.");
inline constexpr std::string_view kStartAgain = ForTranslation("Start again");

// Written into the page at build time in every language the site holds, one
// after the other: the core that would choose one is what did not start.
inline constexpr std::string_view kBrowserLacksExceptions = ForTranslation(
    "This browser cannot run the calculator: it lacks WebAssembly exception handling. "
    "A current Chromium, Chrome, Edge, Firefox or Safari has it.");
inline constexpr std::string_view kPageDidNotArrive = ForTranslation(
    "The calculator could not be loaded: a file of this page did not arrive. Reload the page to try again.");
inline constexpr std::string_view kPageNeedsJavaScript = ForTranslation(
    "The calculator needs JavaScript, which is turned off in this browser. Turn it on, or "
    "open the page in a current Chromium, Chrome, Edge, Firefox or Safari.");

}  // namespace resonaut::web
