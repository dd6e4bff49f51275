/*
 * Holds keys and their values in maps, with names folded so that case does not matter. A handle
 * from openKey stands for the key's id, not its data, so each read looks the key up afresh and
 * sees later changes.
 */
#include "memoryregistry.h"

#include <algorithm>

namespace Marbellan {

QString MemoryRegistry::keyId(RegistryKeyRoot root, const QString &keyPath)
{
    return QString::number(root) + u':' + keyPath.toCaseFolded();
}

RegistryStatus MemoryRegistry::openKey(RegistryKeyRoot root, const QString &keyPath, RegistryKey &key)
{
    const QString id = keyId(root, keyPath);
    if (!m_keys.contains(id))
        return RegistryStatus::NotFound;
    // Every opening takes a new handle, so closing one leaves others on the same key usable.
    key = ++m_lastHandle;
    m_open.insert(key, id);
    return RegistryStatus::Success;
}

RegistryStatus MemoryRegistry::readValue(RegistryKey key, const QString &valueName,
                                         RegistryBuffer &buffer, int &type, int &size)
{
    const auto open = m_open.constFind(key);
    if (open == m_open.constEnd())
        return RegistryStatus::InvalidHandle;
    const auto values = m_keys.constFind(*open);
    // The key was removed while its handle was open; the handle works again if the key is set
    // anew.
    if (values == m_keys.constEnd())
        return RegistryStatus::InvalidHandle;
    const auto found = values->constFind(valueName.toCaseFolded());
    if (found == values->constEnd())
        return RegistryStatus::NotFound;
    // A negative size counts as no room, and one above RegistryBufferSize is cut to it before the
    // copy. An 18-byte value with size 10 gives MoreData and leaves buffer, type and size
    // untouched.
    const int room = std::clamp(size, 0, RegistryBufferSize);
    if (found->data.size() > room)
        return RegistryStatus::MoreData;
    std::copy(found->data.cbegin(), found->data.cend(), buffer.begin());
    type = found->type;
    size = int(found->data.size());
    return RegistryStatus::Success;
}

void MemoryRegistry::closeKey(RegistryKey key)
{
    m_open.remove(key);
}

void MemoryRegistry::setValue(RegistryKeyRoot root, const QString &keyPath, const QString &valueName,
                              int type, const QByteArray &data)
{
    m_keys[keyId(root, keyPath)].insert(valueName.toCaseFolded(), {type, data});
}

void MemoryRegistry::addKey(RegistryKeyRoot root, const QString &keyPath)
{
    // Indexing creates the key without values if it is missing, and keeps the values of one that
    // exists.
    m_keys[keyId(root, keyPath)];
}

void MemoryRegistry::removeKey(RegistryKeyRoot root, const QString &keyPath)
{
    m_keys.remove(keyId(root, keyPath));
}

} // namespace Marbellan
