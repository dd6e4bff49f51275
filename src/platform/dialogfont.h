#pragma once

#include <QFont>

namespace Marbellan {

// The dialogs' face where it is installed, else the system's own sans-serif face.
QFont DialogFont(qreal pointSize, QFont::Weight weight = QFont::Normal);

} // namespace Marbellan
