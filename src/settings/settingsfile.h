#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace Marbellan {

// The most a settings file may hold. The game's own values fill a few kilobytes;
// the rest is room for a file kept by hand (a hundred thousand extra keys take
// about 10 MB). A larger file, which only a fault or a mistake makes, is
// reported instead of read, and no write may make one.
constexpr qint64 MaxSettingsBytes = 16 * 1024 * 1024;

// The settings file on disk, read whole into memory and never past the bound:
// what a read gives is what the file held at one moment.
class SettingsFile
{
public:
    explicit SettingsFile(QString path);

    const QString &path() const { return m_path; }

    // Why the file cannot be read, judged without opening it (opening a pipe or a
    // device may wait or act); nothing when it looks readable or is missing.
    std::optional<QString> problem() const;
    // Its content; empty when there is no file, nothing when it cannot be read, is
    // too large, is not a file on disk or keeps changing, and failure then says why.
    std::optional<QByteArray> read(QString &failure) const;

    // Removes what a save of this file killed before its last step left beside
    // it: QSaveFile's temporary file, linked under the file's name and six random
    // letters just before the rename. Only a plain file of the user's own with
    // that name, written since the killed writer took the lock (since, in
    // milliseconds since the epoch), is its; nothing else is touched.
    void clearLeftovers(qint64 since) const;

    // Called before each try at reading the open file, after its size was looked
    // at: where a test changes the file under the read.
    void setBeforeRead(std::function<void()> hook) { m_beforeRead = std::move(hook); }

private:
    QString m_path;
    std::function<void()> m_beforeRead;
};

} // namespace Marbellan
