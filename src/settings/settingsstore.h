#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace Marbellan {

class IniReader;
struct SettingWrite;

// Per-user text values of the section Settings of Marbellan/Marbellan.conf, in
// the text QSettings reads and writes. Each call reads the file afresh, once, into
// memory, so values written by another process are seen at the next use. A write
// changes only its own key's line: hand-edited lines, comments and bytes that are
// not UTF-8 stay as they were, and a write that would change how any other value
// reads is refused. A link at the file's path is followed. Files are made only in
// the settings folder, or where such a link points.
class SettingsStore
{
    Q_DECLARE_TR_FUNCTIONS(Marbellan::SettingsStore)

public:
    using Change = std::function<QList<SettingWrite>(const IniReader &now)>;

    // The file below rootFolder, which defaults to the user's configuration
    // folder by the base-directory rules ($XDG_CONFIG_HOME if absolute, else
    // ~/.config, the home folder coming from the password database when $HOME is
    // not absolute).
    explicit SettingsStore(QString rootFolder = QString());

    // Keys a room keeps in the section: every read looks for them in its one pass
    // over the file, and a change may write only them (WriteSetting adds its own).
    void addKeys(const QStringList &keys);

    QString ReadSetting(const QString &key, const QString &defaultText) const;
    // Every value of the section from one read of the file; with nothing read,
    // every key reads as absent.
    IniReader ReadSection() const;
    // False when the value could not be stored; the failure is also reported.
    bool WriteSetting(const QString &key, const QString &text);

    // Reads the file under the lock and stores the writes that change gives for
    // it, in order, as one replacement of the file: other instances see the values
    // before or after, never between, and a kill leaves one or the other. No
    // writes: nothing is written. False when the change could not be stored; the
    // failure is reported.
    bool ChangeSettings(const Change &change);

    // Called with a message on the first failure (a refused write, or a file that
    // cannot be read, which then reads as the defaults) after a good write, so a
    // sequence of failing calls is reported once.
    void setFailureReporter(std::function<void(const QString &message)> reporter);

    const QString &filePath() const { return m_path; }

private:
    IniReader read(const QStringList &keys) const;
    // Reports message unless a failure has been reported since the last good write.
    void report(const QString &message) const;
    // Reports that a write was refused for reason; always false.
    bool refuse(const QString &reason) const;

    QString m_root;
    QString m_path;
    QStringList m_keys;
    std::function<void(const QString &)> m_reporter;
    mutable bool m_failing = false;
};

} // namespace Marbellan
