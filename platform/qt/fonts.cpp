/*
 * Builds a font by listing the wanted family first and the substitutes after it, so that Qt tries
 * them in that order.
 */
#include "platform/qt/fonts.h"

#include <QStringList>

namespace platform {

QFont SansSerifFont(const QString &Family, int PixelHeight)
{
    QFont font;
    font.setFamilies({Family, QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(PixelHeight);
    return font;
}

} // namespace platform
