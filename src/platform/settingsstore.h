#pragma once

#include <QString>

#include <functional>

namespace Marbellan {

// The one section the program keeps its values in.
inline const QString SettingsSection = QStringLiteral("Settings");

// Per-user text values addressed by (application, section, key), one INI file per
// application below the store's root folder. Each call opens the file afresh, so
// values written by another process are seen at the next use.
class SettingsStore
{
public:
    // The root defaults to the user's configuration folder ($XDG_CONFIG_HOME).
    explicit SettingsStore(QString rootFolder = QString());

    QString ReadSetting(const QString &application, const QString &section,
                        const QString &key, const QString &defaultText) const;
    // False when the value could not be stored; the failure is also reported.
    bool WriteSetting(const QString &application, const QString &section,
                      const QString &key, const QString &text);

    // Called with a message on the first refused write after a good one, so a
    // sequence of writes that all fail is reported once.
    void setFailureReporter(std::function<void(const QString &message)> reporter);

    QString filePath(const QString &application) const;

private:
    void reportFailure(const QString &message);

    QString m_root;
    std::function<void(const QString &)> m_reporter;
    bool m_failing = false;
};

} // namespace Marbellan
