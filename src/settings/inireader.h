#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace Marbellan {

// The text of a settings file as QSettings writes and reads it, each escape
// beside its unescape, around one table of the escapes a backslash makes.
class IniCodec
{
public:
    // A key as a line or a header holds it: '/' as '\', and any character but a
    // letter, a digit, '_', '-' and '.' as %XX (Latin-1) or %UXXXX.
    static QByteArray escapedKey(const QString &key);
    // Appends key unescaped to out, a buffer kept over many lines.
    static void unescapeKey(QByteArrayView key, QString &out);

    // A text after "=": "@" first doubled, control characters, '"' and '\'
    // escaped, quoted where ';', ',', '=' or end blanks are.
    static QByteArray escapedText(const QString &text);
    // The bytes after "=" as the program reads them; nothing for a typed value. A
    // list read as it stands if written plain by hand, else as its parts joined by ", ".
    static std::optional<QString> unescapedText(QByteArrayView value);
};

// One line of settings text as QSettings splits its INI files: a line break
// inside quotes or after a backslash does not end it, and a ';' outside quotes
// starts a comment. Offsets into the text.
struct IniLine
{
    qsizetype start = 0;   // after leading blanks and comment lines (0 for a key right after a byte-order mark)
    qsizetype end = 0;     // where the line stops: a line break, a ';' or the end
    qsizetype equals = -1; // the first '=' outside quotes; -1 when there is none

    friend bool operator==(const IniLine &, const IniLine &) = default;
};

// The lines of a text, in order. A UTF-8 byte-order mark at the start is skipped
// when looking for a header, but a key on the first line keeps it and the blanks
// after it, as QSettings reads that line again from the start of the text.
class IniLines
{
public:
    explicit IniLines(QByteArrayView text);
    bool next(IniLine &line);

private:
    QByteArrayView m_text;
    qsizetype m_at = 0;
    bool m_markLine = false; // the next line is the first after a byte-order mark
};

// The keys of one section of settings text in memory, read as QSettings (Qt 6,
// INI and native format on Linux) reads them from a file, all in one pass.
class IniReader
{
public:
    IniReader() = default;
    // The keys of section; an empty section is the top of the file.
    IniReader(const QByteArray &text, const QString &section, const QStringList &keys);

    // The line that gives key, one of the keys it was made for, its value (the
    // one QSettings would keep), if any.
    std::optional<IniLine> line(const QString &key) const;
    // key's value as IniCodec::unescapedText reads it; nothing when absent or typed.
    std::optional<QString> text(const QString &key) const;

    // Where the section's last header starts, and where the next header (or the
    // text) after it does; -1 in both when the section has no header.
    qsizetype lastHeaderStart() const { return m_lastHeader; }
    qsizetype lastSectionEnd() const { return m_lastSectionEnd; }

    const QByteArray &bytes() const { return m_text; }
    const QString &section() const { return m_section; }

private:
    struct Found
    {
        IniLine line;   // ends at 0 for a key not there
        QString prefix; // the section the line belongs to, as QSettings sorts them
    };

    QByteArray m_text;
    QString m_section;
    QStringList m_keys;
    QList<Found> m_found; // beside m_keys
    qsizetype m_lastHeader = -1;
    qsizetype m_lastSectionEnd = -1;
};

} // namespace Marbellan
