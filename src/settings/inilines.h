#pragma once

#include <QByteArrayView>

namespace Marbellan {

// One line of settings text as QSettings splits its INI files: a line break
// inside quotes or after a backslash does not end it, and a ';' outside quotes
// starts a comment. Offsets into the text.
struct IniLine
{
    qsizetype start = 0;   // the first byte after leading blanks and comment lines
    qsizetype end = 0;     // where the line stops: a line break, a ';' or the end
    qsizetype equals = -1; // the first '=' outside quotes; -1 when there is none

    friend bool operator==(const IniLine &, const IniLine &) = default;
};

// The lines of a text, in order; a UTF-8 byte-order mark at the start is skipped.
class IniLines
{
public:
    explicit IniLines(QByteArrayView text);
    bool next(IniLine &line);

private:
    QByteArrayView m_text;
    qsizetype m_at = 0;
};

} // namespace Marbellan
