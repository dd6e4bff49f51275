#include "inilines.h"

#include "blank.h"

#include <array>

namespace Marbellan {

// What QSettings skips between lines.
static bool isLineBlank(char c)
{
    return IsBlank(c) || IsLineBreak(c);
}

// The bytes the line scan stops at: a table, as the scan looks at every byte of
// a file that may hold megabytes.
static constexpr auto LineSpecials = [] {
    std::array<bool, 256> special {};
    for (const unsigned char c : {'\n', '\r', '"', ';', '=', '\\'})
        special[c] = true;
    return special;
}();

static bool isLineSpecial(char c)
{
    return LineSpecials[static_cast<unsigned char>(c)];
}

IniLines::IniLines(QByteArrayView text)
    : m_text(text)
{
    if (m_text.startsWith("\xef\xbb\xbf")) {
        m_at = 3;
        m_markLine = true;
    }
}

bool IniLines::next(IniLine &line)
{
    const qsizetype size = m_text.size();
    qsizetype start = m_at;
    while (start < size && isLineBlank(m_text[start]))
        ++start;
    // After the mark, blanks up to a line break, a comment or a header are skipped as usual.
    bool fromMark = m_markLine && !QByteArrayView(m_text).sliced(m_at, start - m_at).contains('\n')
                    && !QByteArrayView(m_text).sliced(m_at, start - m_at).contains('\r');
    m_markLine = false;
    qsizetype equals = -1;
    bool quoted = false;
    qsizetype i = start;
    const char *const text = m_text.data();
    while (i < size) {
        while (i < size && !isLineSpecial(text[i]))
            ++i;
        if (i == size)
            break;
        const char c = text[i++];
        if (c == '=') {
            if (!quoted && equals < 0)
                equals = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (i == start + 1) {
                ++start;
            } else if (!quoted) {
                --i;
                break;
            }
        } else if (c == '\\') {
            // The escaped byte belongs to the line, a line break too (with its pair).
            if (i < size) {
                const char escaped = m_text[i++];
                if (i < size) {
                    const char pair = m_text[i];
                    if ((escaped == '\n' && pair == '\r') || (escaped == '\r' && pair == '\n'))
                        ++i;
                }
            }
        } else if (c == '"') {
            quoted = !quoted;
        } else if (i == start + 1) { // ';' opening a comment line: skipped whole
            fromMark = false;
            while (i < size && m_text[i] != '\n' && m_text[i] != '\r')
                ++i;
            while (i < size && isLineBlank(m_text[i]))
                ++i;
            start = i;
        } else if (!quoted) { // ';' after text: the rest is a comment, a line of its own
            --i;
            break;
        }
    }
    m_at = i;
    if (fromMark && i > start && m_text[start] != '[')
        start = 0;
    line = {start, i, equals};
    return i > start;
}

qsizetype IniLines::lineNumber(QByteArrayView text, qsizetype at)
{
    qsizetype number = 1;
    for (qsizetype i = 0; i < at && i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
            ++number;
    }
    return number;
}

QByteArrayView IniLines::lineEnding(QByteArrayView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\r')
            return i + 1 < text.size() && text[i + 1] == '\n' ? "\r\n" : "\r";
        if (text[i] == '\n')
            return "\n";
    }
    return "\n";
}

} // namespace Marbellan
