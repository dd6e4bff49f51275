/*
 * Each slot holds the id of a registered child, or 0 for none; searches skip the zeros, while
 * renewal and destruction unregister the rest.
 */
#include "accessiblechildren.h"

#include <algorithm>

namespace Marbellan {

void InstallAccessibleFactory(QAccessible::InterfaceFactory factory)
{
    static std::vector<QAccessible::InterfaceFactory> installed;
    // Factories are compared as function pointers, against a list that outlasts the call.
    if (std::find(installed.begin(), installed.end(), factory) != installed.end())
        return;
    installed.push_back(factory);
    QAccessible::installFactory(factory);
}

AccessibleChildren::~AccessibleChildren()
{
    for (QAccessible::Id id : m_ids) {
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    }
}

int AccessibleChildren::indexOf(const QAccessibleInterface *child) const
{
    // A null child skips the loop and yields -1.
    for (std::size_t index = 0; child && index < m_ids.size(); ++index) {
        if (m_ids[index] && QAccessible::accessibleInterface(m_ids[index]) == child)
            return int(index);
    }
    return -1;
}

void AccessibleChildren::renew(int index)
{
    if (index < 0 || index >= count())
        return;
    QAccessible::Id &id = m_ids[std::size_t(index)];
    if (id)
        QAccessible::deleteAccessibleInterface(id);
    // Zero makes at() call make() again; the old id now names a deleted interface.
    id = 0;
}

} // namespace Marbellan
