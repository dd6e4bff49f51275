#pragma once

#include "registryview.h"

#include <QByteArray>
#include <QHash>
#include <QString>

namespace Marbellan {

// A registry held in memory, for tests and for views built from other facts.
// Key paths and value names compare without regard to case, as a registry does.
class MemoryRegistry : public RegistryView
{
public:
    RegistryStatus openKey(RegistryKeyRoot root, const QString &keyPath, RegistryKey &key) override;
    RegistryStatus readValue(RegistryKey key, const QString &valueName, RegistryBuffer &buffer,
                             int &type, int &size) override;
    void closeKey(RegistryKey key) override;

    // Creates the key when it is missing; the data is stored byte for byte.
    void setValue(RegistryKeyRoot root, const QString &keyPath, const QString &valueName,
                  int type, const QByteArray &data);
    // An empty key exists but holds no value.
    void addKey(RegistryKeyRoot root, const QString &keyPath);
    void removeKey(RegistryKeyRoot root, const QString &keyPath);

private:
    struct Value
    {
        int type = 0;
        QByteArray data;
    };
    using Key = QHash<QString, Value>;

    static QString keyId(RegistryKeyRoot root, const QString &keyPath);

    QHash<QString, Key> m_keys;
    QHash<RegistryKey, QString> m_open;
    RegistryKey m_lastHandle = 0;
};

} // namespace Marbellan
