#include "prompts.h"

#include "programfacts.h"

#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace Marbellan {

namespace {

// Title bars are commonly set in a bold face of 11 points or so, and beside the
// title they hold the window's picture and up to three buttons.
constexpr qreal TitlePointSize = 11;
constexpr int TitleBarExtras = 120;

// Keeps the box wide enough that a window manager shows its whole title: the
// box takes its width from its layout's, so a strut in the layout widens it.
void makeRoomForTitle(QMessageBox &box)
{
    QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    title.setBold(true);
    title.setPointSizeF(std::max(title.pointSizeF(), TitlePointSize));
    const int width = QFontMetrics(title).horizontalAdvance(box.windowTitle()) + TitleBarExtras;
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

} // namespace

void QtPrompts::messageBox(QWidget *owner, const QString &text, const QString &title, const QString &heard)
{
    QMessageBox box(QMessageBox::NoIcon, title.isEmpty() ? ProgramTitle() : title, text,
                    QMessageBox::Ok, owner);
    if (!heard.isEmpty())
        box.setAccessibleName(heard);
    // Some styles put a picture on standard buttons; these boxes have none at all.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    makeRoomForTitle(box);
    box.exec();
}

QString QtPrompts::openFile(QWidget *owner, const QString &fileName, const QString &title,
                            const QString &filter)
{
    // "description|pattern" becomes Qt's "description (pattern)"; only the
    // description is shown.
    const QString description = filter.section(u'|', 0, 0);
    const QString pattern = filter.section(u'|', 1, 1);
    return QFileDialog::getOpenFileName(owner, title, fileName,
                                        description + QStringLiteral(" (") + pattern + u')',
                                        nullptr, QFileDialog::HideNameFilterDetails);
}

} // namespace Marbellan
