#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace Marbellan {

// One value to store, as part of a change.
struct SettingWrite
{
    QString key;
    QString text;
};

// Writes settings text in memory as QSettings writes its INI files, one line at
// a time: every other byte of the text stays as it was.
class IniWriter
{
public:
    // How key is written in a line or a section header, escaped as QSettings escapes it.
    static QByteArray escapedKey(const QString &key);
    // How text is written after "=", escaped and quoted as QSettings writes a string.
    static QByteArray escapedText(const QString &text);

    // Whether text, written as escapedText gives it, reads back the same.
    static bool readsBack(const QString &text);

    // text with the writes made to section, in order (a key written twice keeps its
    // last text): each key's line replaced, or added at the end of the section,
    // or a new section at the end. Nothing when a written value would not read
    // back as given or some other value would read differently afterwards.
    static std::optional<QByteArray> withWrites(const QByteArray &text, const QString &section,
                                                const QList<SettingWrite> &writes);
};

} // namespace Marbellan
