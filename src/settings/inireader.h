#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <optional>

namespace Marbellan {

// The text of a settings file as QSettings writes and reads it, each escape
// beside its unescape: keys and strings, around one table of the escapes a
// backslash makes.
class IniCodec
{
public:
    // A key as a line or a header holds it: '/' as '\', and any character but a
    // letter, a digit, '_', '-' and '.' as %XX (Latin-1) or %UXXXX.
    static QByteArray escapedKey(const QString &key);
    // Appended to a buffer, which holds a short key without a string being made:
    // for the many lines a reader only looks at.
    using KeyBuffer = QVarLengthArray<QChar, 64>;
    static void unescapeKey(QByteArrayView key, KeyBuffer &out);

    // A string after "=": control characters, '"' and '\' escaped, quoted where
    // blanks at its ends, ';', ',' or '=' would otherwise be lost.
    static QByteArray escapedString(const QString &text);
    // The bytes after "=" unescaped and unquoted, UTF-8 decoded: text, or, when an
    // unquoted comma makes them a list (then true), parts.
    static bool unescapedStringList(QByteArrayView value, QString &text, QStringList &parts);

    // A string marked where it could be taken for a typed value: "@" first is
    // doubled, a NUL inside makes it @String(...).
    static QString markedString(const QString &text);
    // The text a value's unescaped string stands for: "@@" first is a plain "@";
    // any other "@" first marks a typed value, no text of ours (nothing).
    static std::optional<QString> unmarkedString(const QString &text);
};

// One line of settings text as QSettings splits its INI files: a line break
// inside quotes or after a backslash does not end it, and a ';' outside quotes
// starts a comment. Offsets into the text.
struct IniLine
{
    qsizetype start = 0;   // the first byte after leading blanks and comment lines (0 for a key
                           // right after a byte-order mark)
    qsizetype end = 0;     // where the line stops: a line break, a ';' or the end
    qsizetype equals = -1; // the first '=' outside quotes; -1 when there is none

    friend bool operator==(const IniLine &, const IniLine &) = default;
};

// The lines of a text, in order. A UTF-8 byte-order mark at the start is skipped
// when looking for a header, but a key on the first line keeps it, and the
// blanks after it, as QSettings reads that line a second time from the start
// of the text (its key then begins with those blanks).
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
