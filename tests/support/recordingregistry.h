#pragma once

#include "memoryregistry.h"

#include <QSet>
#include <QStringList>

namespace Marbellan {

// A registry in memory that records what is asked of it: the value names read,
// and the keys opened and not yet closed.
class RecordingRegistry : public MemoryRegistry
{
public:
    RegistryStatus openKey(RegistryKeyRoot root, const QString &keyPath, RegistryKey &key) override;
    RegistryStatus readValue(RegistryKey key, const QString &valueName, RegistryBuffer &buffer,
                             int &type, int &size) override;
    void closeKey(RegistryKey key) override;

    int openKeyCount() const { return int(m_open.size()); }
    // The value names asked for, in order, whether they were found or not.
    QStringList valuesRead;

private:
    QSet<RegistryKey> m_open;
};

} // namespace Marbellan
