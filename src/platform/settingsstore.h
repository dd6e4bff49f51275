#pragma once

#include "settingstext.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <functional>
#include <optional>

namespace Marbellan {

// The one section the program keeps its values in.
inline const QString SettingsSection = QStringLiteral("Settings");

// Per-user text values addressed by (application, section, key), one INI file per
// application below the store's root folder. Each call reads the file afresh, so
// values written by another process are seen at the next use. A write changes
// only its own key's line: hand-edited lines, comments and bytes that are not
// UTF-8 stay as they were, and a write that would change how any other value
// reads is refused.
class SettingsStore
{
    Q_DECLARE_TR_FUNCTIONS(Marbellan::SettingsStore)

public:
    // The root defaults to the user's configuration folder ($XDG_CONFIG_HOME).
    explicit SettingsStore(QString rootFolder = QString());

    QString ReadSetting(const QString &application, const QString &section,
                        const QString &key, const QString &defaultText) const;
    // False when the value could not be stored; the failure is also reported.
    bool WriteSetting(const QString &application, const QString &section,
                      const QString &key, const QString &text);

    // Called with a message on the first failure (a refused write, or a file that
    // cannot be read, which then reads as the defaults) after a good write, so a
    // sequence of failing calls is reported once.
    void setFailureReporter(std::function<void(const QString &message)> reporter);

    QString filePath(const QString &application) const;

private:
    // The file's content; empty when there is no file, nothing when it cannot be
    // read, and failure then says why.
    static std::optional<QByteArray> fileBytes(const QString &path, QString &failure);
    const SettingsValues *parsed(const QByteArray &bytes, QString &failure) const;
    std::optional<QByteArray> withValue(const QByteArray &before, const QString &section,
                                        const QString &key, const QString &text, QString &failure) const;
    // Reports message unless a failure has been reported since the last good write.
    void report(const QString &message) const;
    // Reports that a write was refused; always false.
    bool refuse(const QString &message) const;

    QString m_root;
    mutable std::optional<QByteArray> m_parsedBytes;
    mutable SettingsValues m_parsedValues;
    std::function<void(const QString &)> m_reporter;
    mutable bool m_failing = false;
};

} // namespace Marbellan
