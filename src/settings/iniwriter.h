#pragma once

#include "inireader.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>

namespace Marbellan {

// One value to store, as part of a change.
struct SettingWrite
{
    QString key;
    QString text;
};

// The text a change makes of a settings text, or why it is refused.
struct IniChange
{
    QByteArray text;
    QString refusal; // empty when made; else a reason, to be followed by "so the file was left unchanged"
};

// Writes settings text in memory as QSettings writes its INI files, one line at
// a time: every other byte of the text stays as it was.
class IniWriter
{
    Q_DECLARE_TR_FUNCTIONS(Marbellan::IniWriter)

public:
    // The first line break of text ("\r\n", "\r" or "\n"), "\n" when it has none.
    static QByteArrayView lineEnding(QByteArrayView text);

    // The text now read, with the writes made to its section in order (each key
    // written once, and read by now): each key's line replaced, or added at the
    // end of the section, or a new section at the end; new lines take the text's
    // own line ending, and the text ends with one. Refused when a key's line runs
    // on into the lines after it, when a text would not read back as given, or
    // when any other line would read differently afterwards.
    static IniChange withWrites(const IniReader &now, const QList<SettingWrite> &writes);
};

} // namespace Marbellan
