/*
 * Makes an anchor that the browser itself follows on a click or Return, and opens the same address
 * from code on an unmodified Space, which anchors do not answer.
 */
#include "web/link.h"

#include "core/build_info.h"
#include "web/web_address.h"

namespace resonaut::web {

val CreateLink(const std::string &caption)
{
    val link = Create("a", "control link");
    link.set("href", std::string(kWebsite));
    link.set("target", std::string("_blank"));
    link.set("rel", std::string("noopener"));
    SetText(link, caption);
    return link;
}

bool LinkKeyDown(const KeyPress &key)
{
    if (key.key != " " || key.ctrl || key.shift || key.alt || key.meta)
        return false;
    OpenWebAddress(kWebsite);
    return true;
}

}  // namespace resonaut::web
