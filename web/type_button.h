#pragma once
// A circuit type's radio button: a ring in the caption's colour around the
// window's ground, with a dot when checked, beside its caption.

#include "web/dom.h"

namespace resonaut::web {

val CreateTypeButton(const std::string &caption);
bool TypeButtonChecked(const val &button);
void SetTypeButtonChecked(val &button, bool checked);
void SetTypeButtonTabStop(val &button, bool stop);

}  // namespace resonaut::web
