#pragma once

#include "inilines.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace Marbellan {

// Settings text read in memory the way QSettings (Qt 6, INI and native format on
// Linux) reads it from a file: its keys, escapes, quotes, comma lists, @ values
// and sections. The keys the reader is made for are found in one pass over the
// text; every other line is only scanned past, so a file of a million keys costs
// a scan and no more. A key it was not made for is found by a pass of its own.
class IniReader
{
public:
    IniReader() = default;
    IniReader(const QByteArray &text, const QString &section, const QStringList &keys);

    // The line that gives key its value (the one QSettings would keep), if any.
    std::optional<IniLine> line(const QString &key) const;
    // key's value as QSettings gives it; invalid when the key is missing.
    QVariant value(const QString &key) const;
    // key's value as the program reads it: a list written by hand with no quotes
    // or escapes reads as it stands, any other list as its parts joined by ", ".
    std::optional<QString> text(const QString &key) const;

    // Where the last header of the section starts, and where the next header (or
    // the text) after it does; -1 in both when the section has no header.
    qsizetype lastHeaderStart() const { return m_lastHeader; }
    qsizetype lastSectionEnd() const { return m_lastSectionEnd; }

    const QByteArray &bytes() const { return m_text; }
    const QString &section() const { return m_section; }

    // Every key of the text, as "section/key", with QSettings' value for it.
    static QMap<QString, QVariant> allValues(QByteArrayView text);

private:
    struct Winner
    {
        IniLine line;
        QString prefix; // the section the line belongs to, as QSettings sorts them
    };

    // The winning line of each of keys in the section, beside it (a line ending at
    // 0 for a key not there); the section's last header and its end when asked.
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
