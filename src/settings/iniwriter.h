#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>

namespace Marbellan {

class IniReader;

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
    Q_DECLARE_TR_FUNCTIONS(Marbellan::IniWriter)

public:
    // Puts into after the text now read, with the writes made to its section in order (each key
    // written once, and read by now): each key's line replaced, or added at the
    // end of the section, or a new section at the end; new lines take the text's
    // own line ending, and the text ends with one. Refused when a key's line runs
    // on into the lines after it, when a text would not read back as given, or
    // when any other line would read differently afterwards: then gives why, to be
    // followed by "so the file was left unchanged", else an empty text.
    static QString withWrites(const IniReader &now, const QList<SettingWrite> &writes, QByteArray &after);
};

} // namespace Marbellan
