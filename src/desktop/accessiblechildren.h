#pragma once

#include <QAccessible>

#include <cstddef>
#include <vector>

namespace Marbellan {

// Installs factory for the rest of the process; one given again is not added twice.
void InstallAccessibleFactory(QAccessible::InterfaceFactory factory);

// The interfaces of an accessible object's children that have no object of
// their own (the board's cells, the high-score rows). Qt keeps such an interface
// only while it is registered, so each is registered when first asked for and
// deleted with the list, or when it is renewed.
class AccessibleChildren
{
public:
    explicit AccessibleChildren(int count) : m_ids(std::size_t(count), 0) {}
    ~AccessibleChildren();
    AccessibleChildren(const AccessibleChildren &) = delete;
    AccessibleChildren &operator=(const AccessibleChildren &) = delete;

    int count() const { return int(m_ids.size()); }

    // The child at index, made by make() the first time; none outside the list.
    template<typename Make>
    QAccessibleInterface *at(int index, Make make) const
    {
        if (index < 0 || index >= count())
            return nullptr;
        QAccessible::Id &id = m_ids[std::size_t(index)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(make());
        return QAccessible::accessibleInterface(id);
    }

    // The index of a child made here, or -1.
    int indexOf(const QAccessibleInterface *child) const;

    // The child at index is made anew the next time it is asked for: to a screen
    // reader a new interface is a new object, and focusing it is news.
    void renew(int index);

private:
    // Asking for a child is a const query in Qt's interfaces.
    mutable std::vector<QAccessible::Id> m_ids;
};

} // namespace Marbellan
