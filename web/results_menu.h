#pragma once
// The result field's menu of the page, opened where the desktop opens the
// field's menu (a right click, the menu key or Shift+F10, a long press):
// "Copy results", which puts the results on the clipboard and says so.

#include "web/dom.h"
#include <functional>
#include <string>

namespace resonaut::web {

class ResultsMenu {
public:
    // `confirm` says the copy's outcome beside the field, heard and seen.
    ResultsMenu(val &calculator, std::function<void(val field, const std::string &words)> confirm);
    // At (x, y) in the viewport, or below the field where that is not on it
    // (the keyboard's menu).
    void Open(val field, const std::string &results, int x, int y);
    void Close(bool refocus);
    bool Shown() const { return !IsHidden(box_); }
    // The clipboard's answer.
    void Copied(bool done);

private:
    void Copy();
    bool KeyDown(const KeyPress &key);

    val box_;
    val item_;
    val field_ = val::null();
    std::string results_;
    std::function<void(val, const std::string &)> confirm_;
};

}  // namespace resonaut::web
