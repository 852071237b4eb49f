#pragma once
// A circuit type's radio button: a ring in the caption's colour around the
// window's ground, with a dot when checked, beside its caption; the two in
// one radio group, whose arrow keys move the check.

#include "core/oscillator.h"
#include "web/dom.h"

#include <optional>

namespace resonaut::web {

val CreateTypeButton(const std::string &caption);
bool TypeButtonChecked(const val &button);
void SetTypeButtonChecked(val &button, bool checked);
void SetTypeButtonTabStop(val &button, bool stop);

// The group the type buttons stand in, made with the first; it draws nothing
// of its own.
val TypeGroup(val &calculator);

// What a key on the button of type `mine` does: the type it checks, and
// whether the focus moves to that type's button; nothing for a key it leaves
// to the browser.
struct TypeKey {
    CircuitType check;
    bool focus;
};
std::optional<TypeKey> TypeButtonKey(CircuitType mine, const KeyPress &key);

}  // namespace resonaut::web
