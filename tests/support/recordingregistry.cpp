/*
 * Passes each call on to the registry in memory and notes it on the way, so a test can tell which
 * values were asked for and whether opened keys were closed again.
 */
#include "recordingregistry.h"

namespace Marbellan {

RegistryStatus RecordingRegistry::openKey(RegistryKeyRoot root, const QString &keyPath, RegistryKey &key)
{
    const RegistryStatus status = MemoryRegistry::openKey(root, keyPath, key);
    // A failed open leaves nothing to close, so it is not counted.
    if (status == RegistryStatus::Success)
        m_open.insert(key);
    return status;
}

RegistryStatus RecordingRegistry::readValue(RegistryKey key, const QString &valueName, RegistryBuffer &buffer,
                                            int &type, int &size)
{
    valuesRead.append(valueName);
    return MemoryRegistry::readValue(key, valueName, buffer, type, size);
}

void RecordingRegistry::closeKey(RegistryKey key)
{
    m_open.remove(key);
    MemoryRegistry::closeKey(key);
}

} // namespace Marbellan
