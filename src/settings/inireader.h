#pragma once

#include "inilines.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QString>
#include <QVariant>

#include <optional>

namespace Marbellan {

// Settings text read in memory the way QSettings (Qt 6, INI and native format on
// Linux) reads it from a file: its keys, escapes, quotes, comma lists, @ values
// and sections. The values of one section are indexed at construction, in one
// pass; the rest of the text is only scanned.
class IniReader
{
public:
    IniReader() = default;
    IniReader(const QByteArray &text, const QString &section);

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
    // The key a header line starts, with '/' at its end ("" for the general section),
    // or nothing when the line is not a header.
    static std::optional<QString> headerPrefix(QByteArrayView line);
    static QString unescapedKey(QByteArrayView key);

private:
    struct Winner
    {
        IniLine line;
        QString prefix; // the section the line belongs to, as QSettings sorts them
    };

    QByteArray m_text;
    QString m_section;
    QHash<QString, Winner> m_winners; // by key within the section
    qsizetype m_lastHeader = -1;
    qsizetype m_lastSectionEnd = -1;
};

} // namespace Marbellan
