#pragma once

#include "inilines.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace Marbellan {

// Settings text read in memory the way QSettings (Qt 6, INI and native format on
// Linux) reads it from a file: its keys, escapes, quotes, comma lists and
// sections. Values are text: a typed value (an @ form other than "@@") reads as
// if its key were absent. The keys the reader is made for are found in one pass
// that makes no string of a line; a key it was not made for costs a pass of its own.
class IniReader
{
public:
    IniReader() = default;
    // The keys of section; an empty section is the top of the file.
    IniReader(const QByteArray &text, const QString &section, const QStringList &keys);

    // The line that gives key its value (the one QSettings would keep), if any.
    std::optional<IniLine> line(const QString &key) const;
    // key's value as the program reads it: a list written by hand with no quotes
    // or escapes reads as it stands, any other list as its parts joined by ", ".
    std::optional<QString> text(const QString &key) const;
    // The same of a line's value, the bytes after its "=".
    static std::optional<QString> valueText(QByteArrayView value);

    // Where the last header of the section starts, and where the next header (or
    // the text) after it does; -1 in both when the section has no header.
    qsizetype lastHeaderStart() const { return m_lastHeader; }
    qsizetype lastSectionEnd() const { return m_lastSectionEnd; }

    const QByteArray &bytes() const { return m_text; }
    const QString &section() const { return m_section; }

private:
    struct Winner
    {
        IniLine line;      // ends at 0 for a key not there
        QString prefix;    // the section the line belongs to, as QSettings sorts them
    };

    QList<Winner> find(const QStringList &keys, qsizetype *lastHeader = nullptr,
                       qsizetype *sectionEnd = nullptr) const;

    QByteArray m_text;
    QString m_section;
    QStringList m_keys;
    QList<Winner> m_winners; // beside m_keys
    qsizetype m_lastHeader = -1;
    qsizetype m_lastSectionEnd = -1;
};

} // namespace Marbellan
