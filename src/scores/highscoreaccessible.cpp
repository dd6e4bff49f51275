#include "highscoreaccessible.h"

#include "accessiblechildren.h"
#include "highscoretable.h"
#include "highscorewindow.h"

#include <QAccessibleWidget>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QSet>

namespace Marbellan {

QString HighScoreRowText(const HighScoreWindow &window, int k)
{
    const QString name = window.HSName(k - 1)->text();
    const QString score = window.Score(k - 1)->text();
    if (name.isEmpty()) {
        //: What a screen reader says of a row of the table whose name is empty: %1 the place, %2 the score.
        return HighScoreWindow::tr("Place %1: no name, score %2.").arg(QString::number(k), score);
    }
    //: What a screen reader says of a row of the table: %1 the place, %2 the name, %3 the score.
    return HighScoreWindow::tr("Place %1: %2, score %3.").arg(QString::number(k), name, score);
}

namespace {

// The frames of rows handed over, each with the window whose rows it holds, and
// the notices; an object leaves when it is destroyed.
QHash<const QObject *, QPointer<HighScoreWindow>> &rowLists()
{
    static QHash<const QObject *, QPointer<HighScoreWindow>> lists;
    return lists;
}

QSet<const QObject *> &notices()
{
    static QSet<const QObject *> shown;
    return shown;
}

// Row k of the list. It holds no object of its own, so the list's interface
// keeps these and deletes them with itself.
class RowAccessible : public QAccessibleInterface
{
public:
    RowAccessible(QFrame *rows, HighScoreWindow *window, int k) : m_rows(rows), m_window(window), m_k(k) {}

    bool isValid() const override { return m_rows && m_window; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_rows ? m_rows->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_rows); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || !m_window)
            return {};
        return HighScoreRowText(*m_window, m_k);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !m_rows || !m_rows->isVisible();
        return state;
    }

    // Across the row, from its name to its score.
    QRect rect() const override
    {
        if (!m_window)
            return {};
        const QLabel *name = m_window->HSName(m_k - 1);
        const QLabel *score = m_window->Score(m_k - 1);
        return QRect(name->mapToGlobal(QPoint()), name->size())
            .united(QRect(score->mapToGlobal(QPoint()), score->size()));
    }

private:
    QPointer<QFrame> m_rows;
    QPointer<HighScoreWindow> m_window;
    int m_k;
};

// The frame of the rows as a list: the ten rows first, then whatever else it
// holds that is not one of their labels (the name box). The labels themselves
// are read through the rows. It has no name of its own: the window's says what
// it is, and the name box's prompt comes sooner without it.
class RowListAccessible : public QAccessibleWidget
{
public:
    RowListAccessible(QFrame *rows, HighScoreWindow *window)
        : QAccessibleWidget(rows, QAccessible::List)
        , m_window(window)
    {
    }

    int childCount() const override { return RowCount + int(others().size()); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0)
            return nullptr;
        if (index < RowCount)
            return m_items.at(index, [&] { return new RowAccessible(frame(), m_window, index + 1); });
        const QList<QWidget *> rest = others();
        return index - RowCount < rest.size() ? QAccessible::queryAccessibleInterface(rest.at(index - RowCount))
                                              : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (const int k = m_items.indexOf(child); k >= 0)
            return k;
        const int other = child ? int(others().indexOf(child->object())) : -1;
        return other < 0 ? -1 : RowCount + other;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int index = 0; index < childCount(); ++index) {
            QAccessibleInterface *item = child(index);
            if (item && item->rect().contains(x, y))
                return item;
        }
        return nullptr;
    }

private:
    static constexpr int RowCount = HighScoreTable::SlotCount;

    QFrame *frame() const { return static_cast<QFrame *>(widget()); }

    QList<QWidget *> others() const
    {
        QList<QWidget *> rest;
        for (QObject *object : frame()->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            if (!child || child->isWindow() || child->isHidden() || qobject_cast<QLabel *>(child))
                continue;
            rest.append(child);
        }
        return rest;
    }

    QPointer<HighScoreWindow> m_window;
    AccessibleChildren m_items{RowCount};
};

QAccessibleInterface *accessibleFor(const QString &, QObject *object)
{
    if (const auto list = rowLists().constFind(object); list != rowLists().constEnd() && *list)
        return new RowListAccessible(static_cast<QFrame *>(object), *list);
    if (notices().contains(object))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

void ShowRowsAsList(QFrame *rows, HighScoreWindow *window)
{
    InstallAccessibleFactory(accessibleFor);
    rowLists().insert(rows, window);
    QObject::connect(rows, &QObject::destroyed, [rows] { rowLists().remove(rows); });
}

void ShowAsNotification(QWidget *notice)
{
    InstallAccessibleFactory(accessibleFor);
    notices().insert(notice);
    QObject::connect(notice, &QObject::destroyed, [notice] { notices().remove(notice); });
}

void TellRowChanged(QWidget *rows, int k)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(rows);
    if (QAccessibleInterface *row = list ? list->child(k - 1) : nullptr) {
        QAccessibleEvent renamed(row, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
}

} // namespace Marbellan
