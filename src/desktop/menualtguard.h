#pragma once

#include <QObject>
#include <QPointer>

class QMenu;

namespace Marbellan {

// Keeps a menu opened by an access key from taking the Alt of that same chord as
// a press of its own, which closes a menu. With a screen reader listening, the
// toolkit hands each key to it and delivers the key once it answers, while the
// access key acts at once: Alt can then arrive after the menu it opened.
// Installed as an event filter on each menu.
class MenuAltGuard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The menu that opened while Alt was held, until that Alt is let go.
    QPointer<QMenu> m_openedWithAlt;
};

} // namespace Marbellan
