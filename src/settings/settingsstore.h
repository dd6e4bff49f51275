#pragma once

#include "inireader.h"
#include "iniwriter.h"
#include "settingsfile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace Marbellan {

// The one section the program keeps its values in.
inline const QString SettingsSection = QStringLiteral("Settings");

// The values of one section as one read of the file found them. With nothing
// read, every key reads as its default.
class SettingsSnapshot
{
public:
    SettingsSnapshot() = default;
    explicit SettingsSnapshot(IniReader reader);
    QString value(const QString &key, const QString &defaultText) const;

private:
    IniReader m_reader;
};

// Per-user text values addressed by (application, section, key), one INI file per
// application below the store's root folder, in the text QSettings reads and
// writes. Each call reads the file afresh, once, into memory, so values written by
// another process are seen at the next use. A write changes only its own key's
// line: hand-edited lines, comments and bytes that are not UTF-8 stay as they
// were, and a write that would change how any other value reads is refused. No
// file is made anywhere but in the settings folder.
class SettingsStore
{
    Q_DECLARE_TR_FUNCTIONS(Marbellan::SettingsStore)

public:
    // The root defaults to the user's configuration folder: $XDG_CONFIG_HOME when
    // it is an absolute path, else ~/.config, the home folder coming from the
    // password database when $HOME is not set.
    explicit SettingsStore(QString rootFolder = QString());

    QString ReadSetting(const QString &application, const QString &section,
                        const QString &key, const QString &defaultText) const;
    // Every value of section from one read of the file.
    SettingsSnapshot ReadSection(const QString &application, const QString &section) const;
    // False when the value could not be stored; the failure is also reported.
    bool WriteSetting(const QString &application, const QString &section,
                      const QString &key, const QString &text);

    // Reads the file under the lock and stores the writes that change gives for
    // it, in order, as one replacement of the file: other instances see the values
    // before or after, never between, and a kill leaves one or the other. No
    // writes: nothing is written. False when the change could not be stored; the
    // failure is reported.
    bool ChangeSettings(const QString &application, const QString &section,
                        const std::function<QList<SettingWrite>(const SettingsSnapshot &now)> &change);

    // Called with a message on the first failure (a refused write, or a file that
    // cannot be read, which then reads as the defaults) after a good write, so a
    // sequence of failing calls is reported once.
    void setFailureReporter(std::function<void(const QString &message)> reporter);

    QString filePath(const QString &application) const;

private:
    // Reports message unless a failure has been reported since the last good write.
    void report(const QString &message) const;
    // Reports that a write was refused; always false.
    bool refuse(const QString &message) const;

    QString m_root;
    std::function<void(const QString &)> m_reporter;
    mutable bool m_failing = false;
};

} // namespace Marbellan
