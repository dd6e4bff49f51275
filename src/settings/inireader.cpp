#include "inireader.h"

#include "blank.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <string_view>
#include <utility>

namespace Marbellan {

namespace {

// The escapes a backslash makes in a value: each letter beside the character it
// stands for. '?' and '\'' are only read: they are written as themselves.
constexpr std::string_view EscapeLetters = "abfnrtv\"\\?'";
constexpr std::u16string_view EscapedCharacters = u"\a\b\f\n\r\t\v\"\\?'";
constexpr char HexUpper[] = "0123456789ABCDEF";

// The value of c as a digit in base 8 or 16; -1 when it is none.
int digitValue(char c, int base)
{
    const char lower = char(c | 0x20);
    const int d = c >= '0' && c <= '9' ? c - '0' : lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
    return d < base ? d : -1;
}

// Reads into text the escape whose backslash is just before at. False when the
// value ends inside it: then the blanks before the end stay.
bool readEscape(QByteArrayView in, qsizetype &at, QString &text)
{
    if (at == in.size())
        return false;
    const char e = in[at++];
    if (const size_t plain = EscapeLetters.find(e); plain != std::string_view::npos) {
        text += QChar(EscapedCharacters[plain]);
        return true;
    }
    if (e == 'x' || digitValue(e, 8) >= 0) {
        const int base = e == 'x' ? 16 : 8;
        if (base == 8)
            --at; // the first digit
        else if (at == in.size())
            return false;
        else if (digitValue(in[at], 16) < 0)
            return true; // "\x" with no digits stands for nothing
        char16_t code = 0;
        while (at < in.size() && digitValue(in[at], base) >= 0)
            code = char16_t(code * base + digitValue(in[at++], base));
        text += QChar(code);
        return at < in.size();
    }
    // A line continued: the break is dropped, with its pair. Any other escaped
    // byte is dropped.
    if (IsLineBreak(e) && at < in.size() && IsLineBreak(in[at]) && in[at] != e)
        ++at;
    return true;
}

// Drops the blanks at the end of text, back to limit.
void chopBlanks(QString &text, qsizetype limit)
{
    qsizetype n = text.size();
    while (n > limit && IsBlank(text[n - 1].unicode()))
        --n;
    text.truncate(n);
}

} // namespace

QByteArray IniCodec::escapedKey(const QString &key)
{
    QByteArray result;
    result.reserve(key.size() * 3 / 2);
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        if (c == u'/') {
            result += '\\';
        } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_'
                   || c == u'-' || c == u'.') {
            result += char(c);
        } else if (c <= 0xFF) {
            result += '%';
            result += HexUpper[(c >> 4) & 0xF];
            result += HexUpper[c & 0xF];
        } else {
            result += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                result += HexUpper[(c >> shift) & 0xF];
        }
    }
    return result;
}

void IniCodec::unescapeKey(QByteArrayView key, QString &out)
{
    // Decoded as QString::fromUtf8 decodes, then unescaped in place, as no escape
    // is shorter than what it stands for.
    const qsizetype from = out.size();
    if (std::all_of(key.begin(), key.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        out.append(QLatin1String(key.data(), key.size()));
    else
        out.append(QString::fromUtf8(key));
    const qsizetype size = out.size();
    QChar *const text = out.data();
    qsizetype to = from;
    for (qsizetype i = from; i < size;) {
        const QChar c = text[i++];
        // %XX for a Latin-1 character, %UXXXX for any other, the digits read as Qt
        // reads a number (a sign or blanks and all); a '%' without them stays.
        const qsizetype wide = c == u'%' && i < size && text[i] == u'U' ? 1 : 0;
        const qsizetype digits = wide ? 4 : 2;
        bool ok = false;
        const ushort code = c == u'%' && i + wide + digits <= size
            ? QStringView(text + i + wide, digits).toUShort(&ok, 16) : 0;
        if (ok)
            i += wide + digits;
        text[to++] = ok ? QChar(code) : c == u'\\' ? QChar(u'/') : c;
    }
    out.truncate(to);
}

QByteArray IniCodec::escapedText(const QString &text)
{
    const QString marked = text.startsWith(u'@') ? u'@' + text : text;
    QByteArray result;
    result.reserve(marked.size() * 3 / 2);
    QStringEncoder utf8(QStringEncoder::Utf8);
    bool needsQuotes = false;
    // After a \x or \0 escape, a hex digit would be read as part of it.
    bool escapeNextIfHex = false;
    for (const QChar qc : marked) {
        const char16_t c = qc.unicode();
        if (c == u';' || c == u',' || c == u'=')
            needsQuotes = true;
        if (escapeNextIfHex && c < 0x80 && digitValue(char(c), 16) >= 0) {
            result += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeNextIfHex = false;
        const size_t letter = c < 0x20 || c == u'"' || c == u'\\' ? EscapedCharacters.find(c) : std::u16string_view::npos;
        if (letter != std::u16string_view::npos) {
            result += '\\';
            result += EscapeLetters[letter];
        } else if (c <= 0x1F) {
            result += c == u'\0' ? QByteArray("\\0") : "\\x" + QByteArray::number(c, 16);
            escapeNextIfHex = true;
        } else {
            result += utf8(QStringView(&qc, 1));
        }
    }
    if (needsQuotes || result.startsWith(' ') || result.endsWith(' '))
        return '"' + result + '"';
    return result;
}

// The bytes after "=" unescaped and unquoted, UTF-8 decoded: text, or, when an
// unquoted comma makes them a list (then true), parts.
static bool unescapedStringList(QByteArrayView in, QString &text, QStringList &parts)
{
    text.reserve(in.size());
    // One decoder for the whole value, so a character split by a quote or an
    // escape still reads whole.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const qsizetype size = in.size();
    bool isList = false;
    bool inQuotes = false;
    bool quoted = false; // the part so far holds a quote: its blanks stay
    qsizetype at = 0;
    qsizetype chopLimit = 0; // blanks before the end go back to the last escape or quote
    const auto skipBlanks = [&] {
        while (at < size && IsBlank(in[at]))
            ++at;
        chopLimit = text.size();
    };
    skipBlanks();
    while (at < size) {
        const char c = in[at];
        if (c == '\\') {
            if (!readEscape(in, ++at, text)) {
                if (isList)
                    parts.append(text);
                return isList;
            }
            chopLimit = text.size();
        } else if (c == '"') {
            ++at;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipBlanks();
        } else if (c == ',' && !inQuotes) {
            if (!quoted)
                chopBlanks(text, chopLimit);
            if (!isList)
                parts.clear();
            isList = true;
            parts.append(text);
            text.clear();
            quoted = false;
            ++at;
            skipBlanks();
        } else {
            qsizetype j = at + 1;
            while (j < size && in[j] != '\\' && in[j] != '"' && in[j] != ',')
                ++j;
            // Decoded in place, so a long value is never held twice.
            const qsizetype was = text.size();
            text.resize(was + utf8.requiredSpace(j - at));
            text.truncate(utf8.appendToBuffer(text.data() + was, in.sliced(at, j - at)) - text.constData());
            at = j;
        }
    }
    if (!quoted)
        chopBlanks(text, chopLimit);
    if (isList)
        parts.append(text);
    return isList;
}

// "@@" first is a plain "@"; any other "@" first marks a typed value (nothing).
static std::optional<QString> unmarkedString(const QString &text)
{
    if (!text.startsWith(u'@'))
        return text;
    if (text.startsWith(QLatin1String("@@")))
        return text.sliced(1);
    return std::nullopt;
}

std::optional<QString> IniCodec::unescapedText(QByteArrayView value)
{
    QString text;
    QStringList parts;
    if (!unescapedStringList(value, text, parts))
        return unmarkedString(text);
    for (QString &part : parts) {
        const std::optional<QString> unmarked = unmarkedString(part);
        if (!unmarked)
            return std::nullopt;
        part = *unmarked;
    }
    // The program writes a comma quoted, so an unquoted one was written by hand.
    const QByteArrayView trimmed = value.trimmed();
    const bool plain = !trimmed.contains('"') && !trimmed.contains('\\') && !trimmed.contains(';')
                       && !trimmed.startsWith('@');
    return plain ? QString::fromUtf8(trimmed) : parts.join(QStringLiteral(", "));
}

// What QSettings skips between lines.
static bool isLineBlank(char c)
{
    return IsBlank(c) || IsLineBreak(c);
}

// The bytes the line scan stops at.
static bool isLineSpecial(char c)
{
    return IsLineBreak(c) || c == '"' || c == ';' || c == '=' || c == '\\';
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
    // After the mark, blanks up to a line break, a comment or a header are skipped as usual.
    bool fromMark = std::exchange(m_markLine, false);
    qsizetype start = m_at;
    for (; start < size && isLineBlank(m_text[start]); ++start)
        fromMark = fromMark && !IsLineBreak(m_text[start]);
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
        } else if (IsLineBreak(c)) {
            if (i == start + 1) {
                ++start;
            } else if (!quoted) {
                --i;
                break;
            }
        } else if (c == '\\') {
            // The escaped byte belongs to the line, a line break too (with its pair).
            if (i < size && ++i < size && IsLineBreak(text[i - 1]) && IsLineBreak(text[i])
                && text[i] != text[i - 1])
                ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (i == start + 1) { // ';' opening a comment line: skipped whole
            fromMark = false;
            while (i < size && !IsLineBreak(text[i]))
                ++i;
            while (i < size && isLineBlank(text[i]))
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

// The name between a header's brackets, or nothing when the line is not a header.
static std::optional<QByteArrayView> headerName(QByteArrayView line)
{
    if (!line.startsWith('['))
        return std::nullopt;
    const qsizetype close = line.indexOf(']');
    return line.first(close < 0 ? line.size() : close).sliced(1).trimmed();
}

// The key a header's name starts, with '/' at its end ("" for the general section).
static void headerPrefix(QByteArrayView name, QString &prefix)
{
    prefix.resize(0);
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return;
    if (name.compare("%general", Qt::CaseInsensitive) == 0)
        prefix.append(QLatin1String(name.sliced(1).data(), name.size() - 1));
    else
        IniCodec::unescapeKey(name, prefix);
    prefix.append(u'/');
}

IniReader::IniReader(const QByteArray &text, const QString &section, const QStringList &keys)
    : m_text(text)
    , m_section(section)
    , m_keys(keys)
{
    m_found.resize(keys.size());
    const QString wanted = m_section.isEmpty() ? QString() : m_section + u'/';
    // No escape is longer than %UXXXX, so a m_lastHeader or key of more bytes than six
    // times the longest key wanted can be none of them, and is never unescaped:
    // a single long line costs no copy of itself.
    qsizetype longest = wanted.size();
    for (const QString &key : keys)
        longest = std::max(longest, wanted.size() + key.size() + 1);
    const auto tooLong = [&](QByteArrayView escaped) { return escaped.size() > 6 * longest; };
    QString prefix; // of the section met last
    bool inReach = true; // whether keys of that section can be any wanted
    QString full;   // each line's key after its section's
    IniLines lines(m_text);
    for (IniLine line; lines.next(line);) {
        const QByteArrayView bytes = QByteArrayView(m_text).sliced(line.start, line.end - line.start);
        if (const std::optional<QByteArrayView> name = headerName(bytes)) {
            inReach = !tooLong(*name);
            if (inReach)
                headerPrefix(*name, prefix);
            if (m_lastHeader >= 0 && m_lastSectionEnd < 0)
                m_lastSectionEnd = line.start;
            if (inReach && prefix == wanted) {
                m_lastHeader = line.start;
                m_lastSectionEnd = -1;
            }
            continue;
        }
        const QByteArrayView key = bytes.first(std::max<qsizetype>(line.equals - line.start, 0)).trimmed();
        if (line.equals < 0 || !inReach || tooLong(key))
            continue;
        full.resize(0);
        full.append(prefix);
        IniCodec::unescapeKey(key, full);
        const qsizetype k = full.startsWith(wanted) ? keys.indexOf(QStringView(full).sliced(wanted.size())) : -1;
        // QSettings reads its sections in the order of their names, each whole,
        // so the last line of the last such section counts.
        if (k >= 0 && (m_found[k].line.end == 0 || !(prefix < m_found[k].prefix)))
            m_found[k] = {line, prefix};
    }
    if (m_lastHeader >= 0 && m_lastSectionEnd < 0)
        m_lastSectionEnd = m_text.size();
}

std::optional<IniLine> IniReader::line(const QString &key) const
{
    const qsizetype k = m_keys.indexOf(key);
    Q_ASSERT(k >= 0);
    if (k < 0 || m_found[k].line.end == 0)
        return std::nullopt;
    return m_found[k].line;
}

std::optional<QString> IniReader::text(const QString &key) const
{
    const std::optional<IniLine> found = line(key);
    if (!found)
        return std::nullopt;
    return IniCodec::unescapedText(QByteArrayView(m_text).sliced(found->equals + 1, found->end - found->equals - 1));
}

} // namespace Marbellan
