#include "prompts.h"

#include "programfacts.h"

#include <QFileDialog>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

namespace Marbellan {

void QtPrompts::messageBox(QWidget *owner, const QString &text, const QString &title)
{
    QMessageBox box(QMessageBox::NoIcon, title.isEmpty() ? ProgramTitle() : title, text,
                    QMessageBox::Ok, owner);
    // Some styles put a picture on standard buttons; these boxes have none at all.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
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
