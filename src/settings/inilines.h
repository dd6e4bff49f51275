#pragma once

#include <QByteArrayView>

namespace Marbellan {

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

    // The number, from 1, of the line of text that holds the byte at: CR LF is one
    // line break, a CR or an LF alone another.
    static qsizetype lineNumber(QByteArrayView text, qsizetype at);
    // The first line break of text ("\r\n", "\r" or "\n"), "\n" when it has none.
    static QByteArrayView lineEnding(QByteArrayView text);

private:
    QByteArrayView m_text;
    qsizetype m_at = 0;
    bool m_markLine = false; // the next line is the first after a byte-order mark
};

} // namespace Marbellan
