"use strict";
// The page's events that emscripten's html5.h has no callbacks for
// (beforeinput, input, composition, pointer, a mouse press, contextmenu, the dialog's
// cancel, languagechange, scroll and resize) and the clipboard's answer, handed as they come to
// the calculator's C++, which decides what each one does.
var resonautEvents = (() => {
  let page = null;
  const kinds = ["beforeinput", "input", "compositionstart", "compositionend", "contextmenu",
                 "pointerdown", "pointerup", "pointercancel", "pointermove", "mousedown", "cancel"];
  // The element an event came to, by the id of the nearest element that has one.
  const send = (event) => {
    const target = event.target instanceof Element ? event.target.closest("[id]") : null;
    page.pageEvent(event.type, target ? target.id : "", event);
  };
  // Entering and leaving count for the element itself, not its parts.
  const sendOwn = (event) => {
    if (event.target instanceof Element && event.target.id)
      page.pageEvent(event.type, event.target.id, event);
  };
  return {
    attach(module) {
      page = module;
      for (const kind of kinds)
        document.addEventListener(kind, send, true);
      for (const kind of ["pointerenter", "pointerleave"])
        document.addEventListener(kind, sendOwn, true);
      window.addEventListener("languagechange", () => page.pageEvent("languagechange", "", null));
      // The page moving under its popups: scrolled, or the window resized or zoomed.
      document.addEventListener("scroll", send, true);
      window.addEventListener("resize", (event) => page.pageEvent("resize", "", event));
    },
    // Many style properties of one element, as "name\nvalue\n" lines: one
    // call from the C++ for all the facts the window's description gives it.
    style(element, lines) {
      const list = lines.split("\n");
      for (let i = 0; i + 1 < list.length; i += 2)
        element.style.setProperty(list[i], list[i + 1]);
    },
    copy(text) {
      if (!navigator.clipboard) {
        page.pageEvent("copied", "", false);
        return;
      }
      navigator.clipboard.writeText(text).then(() => page.pageEvent("copied", "", true),
                                               () => page.pageEvent("copied", "", false));
    },
  };
})();
