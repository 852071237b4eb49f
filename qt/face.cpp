#include "qt/face.h"

#include "core/window/window_description.h"

#include <QFontDatabase>
#include <QStringList>

namespace resonaut::qt {

namespace {

// The choice is made once, from the installed families: a font that names a
// missing face sends the toolkit through the system's substitution and
// fallback search each time it is built.
const QString &WindowFamily()
{
    static const QString preferred = QString::fromUtf8(kMainWindow.fontFace);
    static const QString family = QFontDatabase::families().contains(preferred, Qt::CaseInsensitive)
                                      ? preferred
                                      : QStringLiteral("Liberation Sans");
    return family;
}

}  // namespace

QFont WindowFont(int pixelSize, bool underline)
{
    QFont font(WindowFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setStyleStrategy(kMainWindow.fontSmoothed ? QFont::PreferDefault : QFont::NoAntialias);
    font.setBold(kMainWindow.fontBold);
    font.setPixelSize(pixelSize);
    font.setUnderline(underline);
    return font;
}

}  // namespace resonaut::qt
