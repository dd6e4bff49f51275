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

// The letter that escapes c when it is written; 0 when it is written otherwise.
char escapeLetter(char16_t c)
{
    if (c >= 0x20 && c != u'"' && c != u'\\')
        return 0;
    const size_t at = EscapedCharacters.find(c);
    return at == std::u16string_view::npos ? 0 : EscapeLetters[at];
}

// The character the escape with letter stands for; 0 when it stands for none.
char16_t escapedCharacter(char letter)
{
    const size_t at = EscapeLetters.find(letter);
    return at == std::string_view::npos ? 0 : EscapedCharacters[at];
}

// The value of c as a digit in base 8 or 16; -1 when it is none.
int digitValue(char c, int base)
{
    const char lower = char(c | 0x20);
    const int d = c >= '0' && c <= '9' ? c - '0' : lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
    return d < base ? d : -1;
}

constexpr char HexUpper[] = "0123456789ABCDEF";

// Reads into text the escape whose backslash is just before at. False when the
// value ends inside it: then the blanks before the end stay.
bool readEscape(QByteArrayView in, qsizetype &at, QString &text)
{
    if (at == in.size())
        return false;
    const char e = in[at++];
    if (const char16_t plain = escapedCharacter(e)) {
        text += QChar(plain);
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

void IniCodec::unescapeKey(QByteArrayView key, KeyBuffer &out)
{
    // As QString::fromUtf8 decodes, a byte-order mark at the start skipped, into a
    // buffer of our own.
    QVarLengthArray<QChar, 128> decoded;
    if (std::all_of(key.begin(), key.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        // Nearly every key: no decoder needs making.
        for (const char c : key)
            decoded.append(QLatin1Char(c));
    } else {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        decoded.resize(utf8.requiredSpace(key.size()));
        decoded.resize(utf8.appendToBuffer(decoded.data(), key) - decoded.data());
    }
    const QStringView text(decoded.data(), decoded.size());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size;) {
        const QChar c = text[i++];
        // %XX for a Latin-1 character, %UXXXX for any other, the digits read as Qt
        // reads a number (a sign or blanks and all); a '%' without them stays.
        const qsizetype wide = c == u'%' && i < size && text[i] == u'U' ? 1 : 0;
        const qsizetype digits = wide ? 4 : 2;
        bool ok = false;
        const ushort code = c == u'%' && i + wide + digits <= size
            ? text.sliced(i + wide, digits).toUShort(&ok, 16) : 0;
        if (ok) {
            out.append(QChar(code));
            i += wide + digits;
        } else {
            out.append(c == u'\\' ? QChar(u'/') : c);
        }
    }
}

QByteArray IniCodec::escapedString(const QString &text)
{
    QByteArray result;
    result.reserve(text.size() * 3 / 2);
    QStringEncoder utf8(QStringEncoder::Utf8);
    bool needsQuotes = false;
    // After a \x or \0 escape, a hex digit would be read as part of it.
    bool escapeNextIfHex = false;
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c == u';' || c == u',' || c == u'=')
            needsQuotes = true;
        if (escapeNextIfHex && c < 0x80 && digitValue(char(c), 16) >= 0) {
            result += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeNextIfHex = false;
        if (const char letter = escapeLetter(c)) {
            result += '\\';
            result += letter;
        } else if (c == u'\0') {
            result += "\\0";
            escapeNextIfHex = true;
        } else if (c <= 0x1F) {
            result += "\\x" + QByteArray::number(c, 16);
            escapeNextIfHex = true;
        } else {
            result += utf8(QStringView(&qc, 1));
        }
    }
    if (needsQuotes || result.startsWith(' ') || result.endsWith(' '))
        return '"' + result + '"';
    return result;
}

bool IniCodec::unescapedStringList(QByteArrayView in, QString &text, QStringList &parts)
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
            text += utf8(in.sliced(at, j - at));
            at = j;
        }
    }
    if (!quoted)
        chopBlanks(text, chopLimit);
    if (isList)
        parts.append(text);
    return isList;
}

QString IniCodec::markedString(const QString &text)
{
    if (text.contains(QChar::Null))
        return QStringLiteral("@String(") + text + u')';
    if (text.startsWith(u'@'))
        return u'@' + text;
    return text;
}

std::optional<QString> IniCodec::unmarkedString(const QString &text)
{
    if (!text.startsWith(u'@'))
        return text;
    if (text.startsWith(QLatin1String("@@")))
        return text.sliced(1);
    return std::nullopt;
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

namespace {

// The name between a header's brackets, or nothing when the line is not a header.
std::optional<QByteArrayView> headerName(QByteArrayView line)
{
    if (!line.startsWith('['))
        return std::nullopt;
    const qsizetype close = line.indexOf(']');
    return line.first(close < 0 ? line.size() : close).sliced(1).trimmed();
}

// The key a header's name starts, with '/' at its end ("" for the general section).
void headerPrefix(QByteArrayView name, IniCodec::KeyBuffer &prefix)
{
    prefix.clear();
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return;
    if (name.compare("%general", Qt::CaseInsensitive) == 0) {
        for (const char c : name.sliced(1))
            prefix.append(QLatin1Char(c));
    } else {
        IniCodec::unescapeKey(name, prefix);
    }
    prefix.append(u'/');
}

QStringView viewOf(const IniCodec::KeyBuffer &buffer)
{
    return QStringView(buffer.constData(), buffer.size());
}

QByteArrayView keyBytes(QByteArrayView text, const IniLine &line)
{
    return text.sliced(line.start, line.equals - line.start).trimmed();
}

QByteArrayView valueBytes(QByteArrayView text, const IniLine &line)
{
    return text.sliced(line.equals + 1, line.end - line.equals - 1);
}

} // namespace

IniReader::IniReader(const QByteArray &text, const QString &section, const QStringList &keys)
    : m_text(text)
    , m_section(section)
    , m_keys(keys)
{
    m_winners = find(m_keys, &m_lastHeader, &m_lastSectionEnd);
}

QList<IniReader::Winner> IniReader::find(const QStringList &keys, qsizetype *lastHeader,
                                          qsizetype *sectionEnd) const
{
    QList<Winner> winners(keys.size());
    const QString wanted = m_section.isEmpty() ? QString() : m_section + u'/';
    // Each line's key is unescaped after its section's into a buffer and matched
    // whole against the keys: no string is made of a line.
    IniCodec::KeyBuffer prefix; // of the section met last
    IniCodec::KeyBuffer full;
    qsizetype header = -1;
    qsizetype end = -1;
    IniLines lines(m_text);
    IniLine line;
    while (lines.next(line)) {
        const QByteArrayView bytes = QByteArrayView(m_text).sliced(line.start, line.end - line.start);
        if (const std::optional<QByteArrayView> name = headerName(bytes)) {
            headerPrefix(*name, prefix);
            if (header >= 0 && end < 0)
                end = line.start;
            if (viewOf(prefix) == wanted) {
                header = line.start;
                end = -1;
            }
            continue;
        }
        if (line.equals < 0)
            continue;
        full = prefix;
        IniCodec::unescapeKey(keyBytes(m_text, line), full);
        if (!viewOf(full).startsWith(wanted))
            continue;
        const QStringView key = viewOf(full).sliced(wanted.size());
        const auto k = std::find(keys.begin(), keys.end(), key) - keys.begin();
        if (k == keys.size())
            continue;
        // QSettings reads its sections in the order of their names, each whole,
        // so the last line of the last such section counts.
        QString section = viewOf(prefix).toString();
        if (winners[k].line.end == 0 || !(section < winners[k].prefix))
            winners[k] = {line, std::move(section)};
    }
    if (header >= 0 && end < 0)
        end = m_text.size();
    if (lastHeader)
        *lastHeader = header;
    if (sectionEnd)
        *sectionEnd = end;
    return winners;
}

std::optional<IniLine> IniReader::line(const QString &key) const
{
    const qsizetype k = m_keys.indexOf(key);
    const Winner found = k >= 0 ? m_winners[k] : find({key}).constFirst();
    if (found.line.end == 0)
        return std::nullopt;
    return found.line;
}

// The text of a line's value, the bytes after its "=", as IniReader::text gives it.
static std::optional<QString> valueText(QByteArrayView value)
{
    QString text;
    QStringList parts;
    if (!IniCodec::unescapedStringList(value, text, parts))
        return IniCodec::unmarkedString(text);
    for (QString &part : parts) {
        const std::optional<QString> unmarked = IniCodec::unmarkedString(part);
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

std::optional<QString> IniReader::text(const QString &key) const
{
    const std::optional<IniLine> found = line(key);
    return found ? valueText(valueBytes(m_text, *found)) : std::nullopt;
}

} // namespace Marbellan
