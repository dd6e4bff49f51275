#pragma once

#include "memoryregistry.h"

#include <QStringList>

namespace Marbellan {

// The registry as this desktop offers it: the one key that locates a
// system-information program, present only while such a program is installed.
class DesktopRegistry : public RegistryView
{
public:
    static QStringList defaultToolNames();

    // Tools are looked for in this order; no search paths means the PATH.
    explicit DesktopRegistry(QStringList toolNames = defaultToolNames(),
                             QStringList searchPaths = {});

    RegistryStatus openKey(RegistryKeyRoot root, const QString &keyPath, RegistryKey &key) override;
    RegistryStatus readValue(RegistryKey key, const QString &valueName, RegistryBuffer &buffer,
                             int &type, int &size) override;
    void closeKey(RegistryKey key) override;

    static constexpr QLatin1String ToolKey{"SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"};
    static constexpr QLatin1String ToolValue{"PATH"};

private:
    QString findTool() const;
    void refreshToolKey();

    QStringList m_toolNames;
    QStringList m_searchPaths;
    MemoryRegistry m_view;
};

} // namespace Marbellan
