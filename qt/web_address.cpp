#include "qt/web_address.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace resonaut::qt {

bool OpenWebAddress(std::string_view address)
{
    if (address.empty())
        return false;
    // Opened directly by the desktop's URL handler, never through a shell.
    const QUrl url(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())), QUrl::StrictMode);
    return url.isValid() && QDesktopServices::openUrl(url);
}

}  // namespace resonaut::qt
