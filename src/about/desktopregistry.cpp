/*
 * Answers registry queries from a memory registry that holds at most one key, the one naming a
 * system-information tool. Opening that key searches for the tool again and rewrites or removes
 * the entry before the lookup; reads and closes go straight to the memory registry.
 */
#include "desktopregistry.h"

#include <QStandardPaths>

namespace Marbellan {

QStringList DesktopRegistry::defaultToolNames()
{
    return {QStringLiteral("kinfocenter"), QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"),
            QStringLiteral("gnome-system-monitor")};
}

DesktopRegistry::DesktopRegistry(QStringList toolNames, QStringList searchPaths)
    : m_toolNames(std::move(toolNames))
    , m_searchPaths(std::move(searchPaths))
{
}

QString DesktopRegistry::findTool() const
{
    for (const QString &name : m_toolNames) {
        const QString path = QStandardPaths::findExecutable(name, m_searchPaths);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

// Looked up at each opening, so a tool installed while the program runs is found.
void DesktopRegistry::refreshToolKey()
{
    const QString tool = findTool();
    if (tool.isEmpty()) {
        // With the key gone, the lookup in openKey reports NotFound, rather than a path left from
        // an earlier opening.
        m_view.removeKey(HkeyLocalMachine, ToolKey);
        return;
    }
    QByteArray text = tool.toUtf8();
    // The stored text includes its terminating zero byte, and the size counts it:
    // "/usr/bin/hardinfo" is 17 characters and gives 18 bytes.
    text.append('\0');
    m_view.setValue(HkeyLocalMachine, ToolKey, ToolValue, RegistryTypeText, text);
}

RegistryStatus DesktopRegistry::openKey(RegistryKeyRoot root, const QString &keyPath, RegistryKey &key)
{
    // Compared without case, as the memory registry folds case too; otherwise another spelling
    // would open the key without refreshing it.
    if (root == HkeyLocalMachine && keyPath.compare(ToolKey, Qt::CaseInsensitive) == 0)
        refreshToolKey();
    return m_view.openKey(root, keyPath, key);
}

RegistryStatus DesktopRegistry::readValue(RegistryKey key, const QString &valueName,
                                          RegistryBuffer &buffer, int &type, int &size)
{
    return m_view.readValue(key, valueName, buffer, type, size);
}

void DesktopRegistry::closeKey(RegistryKey key)
{
    m_view.closeKey(key);
}

} // namespace Marbellan
