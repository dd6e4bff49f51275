#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QStringList>

class QWidget;

namespace Marbellan {

// The dialogs' face where it is installed, else the system's own sans-serif face.
QFont DialogFont(qreal pointSize, QFont::Weight weight = QFont::Normal);

// Makes every text of a group of fixed-size labels and buttons fit its box whole
// by type size alone: each control keeps its face and the size it was given
// where everything fits; otherwise all of them shrink by one common factor, the
// largest at which the widest text fits. Call it once the texts are set, and
// again after they change: it always starts from the sizes first given.
// laterTexts lists, for a control, texts it is yet to be given (a score that
// grows) besides the one it holds now. Below MinFittedPointSize nothing is
// shrunk further (a name typed much too long).
void FitTextsToBoxes(const QList<QWidget *> &controls,
                     const QHash<const QWidget *, QStringList> &laterTexts = {});

inline constexpr qreal MinFittedPointSize = 6.0;

} // namespace Marbellan
