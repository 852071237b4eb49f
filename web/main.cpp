// The page's entry: what the loader and the page's dispatcher call.
#include "core/window/error_reporting.h"
#include "core/number_text.h"
#include "web/dom.h"
#include "web/error_report.h"
#include "web/form.h"
#include "web/language.h"
#include "web/regional_settings.h"

#include <emscripten/bind.h>
#include <emscripten/em_asm.h>

#include <memory>

namespace resonaut::web {
namespace {

std::unique_ptr<TForm1> gForm;

// The language first, then the window's elements, then the separators, then
// the window's first state: every text is made in the user's language, and
// the logic sees the separators from its first step. The elements come
// before the separators because the loader's worker makes the browser's
// number formats meanwhile, which the reading then finds made.
void Start(val languages, val catalogues)
{
    // The page's dispatcher hands this module the events html5.h lacks; the
    // error dialog's among them, should the window fail to be made.
    EM_ASM({ resonautEvents.attach(Module); });
    try {
        UseLanguage(languages, catalogues);
        SetErrorDialogAvailable(true);
        auto form = std::make_unique<TForm1>(ElementById("calculator"));
        SetSeparatorReading(ReadRegionalSeparators);
        LoadNumberSettings();
        form->Open();
        gForm = std::move(form);
    } catch (...) {
        ReportCurrentException();
    }
}

void PageEvent(const std::string &type, const std::string &id, val event)
{
    if (gForm)
        gForm->PageEvent(type, id, event);
    else
        ErrorDialogEvent(type, id, event);
}

}  // namespace
}  // namespace resonaut::web

EMSCRIPTEN_BINDINGS(resonaut_page)
{
    emscripten::function("catalogueNames", &resonaut::web::CatalogueNamesFor);
    emscripten::function("start", &resonaut::web::Start);
    emscripten::function("pageEvent", &resonaut::web::PageEvent);
}
