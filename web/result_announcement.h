#pragma once
// The polite live region that speaks a new result, a refused key's word and
// the copy's confirmation where the user is, without moving the focus and
// without drawing anything.

#include "web/dom.h"

#include <string>

namespace resonaut::web {

class ResultAnnouncer {
public:
    explicit ResultAnnouncer(val &calculator);
    void Announce(const std::string &announcement);
    // Empties the region, so that readers do not say its last words again
    // when the error dialog gives the window back.
    void Silence();

private:
    val region_;
    Timer again_;
};

}  // namespace resonaut::web
