#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <optional>

namespace Marbellan {

// The most a settings file may hold. The game's own values fill a few kilobytes;
// the rest is room for a file kept by hand (a hundred thousand extra keys take
// about 10 MB). A larger file, which only a fault or a mistake makes, is
// reported instead of read, and no write may make one.
constexpr qint64 MaxSettingsBytes = 16 * 1024 * 1024;

// The settings file on disk, read whole into memory and never past the bound:
// what a read gives is what the file held at one moment. A link at its path is
// followed, for reads and for the replacement alike.
class SettingsFile
{
public:
    explicit SettingsFile(QString path);

    // Why the file cannot be read, judged without opening it (opening a pipe or a
    // device may wait or act); nothing when it looks readable or is missing.
    std::optional<QString> problem() const;
    // Its content; empty when there is no file, nothing when it cannot be read, is
    // too large, is not a file on disk or keeps changing, and failure then says why.
    std::optional<QByteArray> read(QString &failure) const;

    // Puts text in the file's place at once, so that it is never seen half
    // written, even by a kill meanwhile; false with the reason when it cannot.
    // Also removes what an earlier replacement killed before its last step left.
    // To be called under the settings lock.
    bool replace(const QByteArray &text, QString &failure) const;

    // Whole megabytes, else rounded up to a tenth, so a size over the bound never
    // reads as the bound itself.
    static QString sizeText(qint64 bytes);

    // Its reasons complete the store's messages.
    Q_DECLARE_TR_FUNCTIONS(Marbellan::SettingsStore)

private:
    QString m_path;
};

} // namespace Marbellan
