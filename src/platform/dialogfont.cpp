/*
 * Builds the dialog font, listing two families in order so that Qt falls back to the system's
 * general font without the first.
 */
#include "dialogfont.h"

#include <QFontDatabase>
#include <QStringList>

namespace Marbellan {

QFont DialogFont(qreal pointSize, QFont::Weight weight)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setFamilies(QStringList{QStringLiteral("MS Sans Serif"), font.family()});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setWeight(weight);
    return font;
}

} // namespace Marbellan
