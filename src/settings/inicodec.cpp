#include "inicodec.h"

#include "blank.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

#include <algorithm>
#include <array>

namespace Marbellan {

namespace {

// The escapes a backslash makes in a value: the letter after it, and the character
// it stands for. '?' and '\'' are only read: they are written as themselves.
struct Escape
{
    char letter;
    char16_t character;
};

constexpr std::array<Escape, 11> Escapes {{
    {'a', u'\a'}, {'b', u'\b'}, {'f', u'\f'}, {'n', u'\n'}, {'r', u'\r'}, {'t', u'\t'}, {'v', u'\v'},
    {'"', u'"'}, {'\\', u'\\'}, {'?', u'?'}, {'\'', u'\''},
}};

// The letter that escapes c when it is written; 0 when it is written otherwise.
char escapeLetter(char16_t c)
{
    for (const Escape &escape : Escapes) {
        if (escape.character == c && (c < 0x20 || c == u'"' || c == u'\\'))
            return escape.letter;
    }
    return 0;
}

// The character the escape with letter stands for; 0 when it stands for none.
char16_t escapedCharacter(char letter)
{
    for (const Escape &escape : Escapes) {
        if (escape.letter == letter)
            return escape.character;
    }
    // 0 can mean "none" because NUL is not in the table: \0 is read as an octal escape instead.
    return 0;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int octalDigit(char c)
{
    return c >= '0' && c <= '7' ? c - '0' : -1;
}

char hexUpper(uint digit)
{
    // The mask lets callers pass a shifted character with its higher bits still in place.
    return "0123456789ABCDEF"[digit & 0xF];
}

bool isHex(char16_t c)
{
    // The range is tested before the cast: U+0141 cut down to a char would be 0x41 and pass for
    // the digit 'A'.
    return c < 0x80 && hexDigit(char(c)) >= 0;
}

// The unescaped text of a value, and its parts when an unquoted comma makes it a
// list. Blanks before the end of an unquoted part are dropped, back to the last
// escape or quote.
class ValueText
{
public:
    explicit ValueText(QByteArrayView value) : m_in(value) {}

    bool read(QString &text, QStringList &parts);

private:
    bool readEscape(QString &text);
    void skipBlanks();
    void chopBlanks(QString &text) const;

    QByteArrayView m_in;
    qsizetype m_at = 0;
    // The length of text that chopBlanks must not go below: what came from escapes or quotes
    // stays, blanks included.
    qsizetype m_chopLimit = 0;
    QStringDecoder m_utf8 {QStringDecoder::Utf8};
};

void ValueText::skipBlanks()
{
    while (m_at < m_in.size() && IsBlank(m_in[m_at]))
        ++m_at;
}

void ValueText::chopBlanks(QString &text) const
{
    // For the value a\t followed by two spaces, text is 'a', a tab and two spaces with the limit
    // at 2: the spaces go, and the tab stays although it is a blank, since it was escaped.
    qsizetype n = text.size();
    while (n > m_chopLimit && IsBlank(text[n - 1].unicode()))
        --n;
    text.truncate(n);
}

// Reads the escape after a backslash into text. False when the value ends
// inside it: then the blanks before the end stay.
bool ValueText::readEscape(QString &text)
{
    // m_at stands on the backslash on entry. A backslash that is the last byte adds nothing.
    const qsizetype size = m_in.size();
    if (++m_at >= size)
        return false;
    const char e = m_in[m_at++];
    if (const char16_t plain = escapedCharacter(e)) {
        text += QChar(plain);
    } else if (e == 'x') {
        if (m_at >= size)
            return false;
        if (hexDigit(m_in[m_at]) >= 0) {
            char16_t code = 0;
            // Takes as many hex digits as follow and keeps the low 16 bits: \x12345 gives 0x2345.
            // Because of this, escapedString must also escape a hex digit that comes after such an
            // escape.
            while (m_at < size && hexDigit(m_in[m_at]) >= 0)
                code = char16_t((code << 4) + hexDigit(m_in[m_at++]));
            text += QChar(code);
            if (m_at >= size)
                return false;
        }
    } else if (const int first = octalDigit(e); first >= 0) {
        char16_t code = char16_t(first);
        // Octal digits are not limited to three either. \101 goes 1, 8, 65 and gives 'A'.
        while (m_at < size && octalDigit(m_in[m_at]) >= 0)
            code = char16_t((code << 3) + octalDigit(m_in[m_at++]));
        text += QChar(code);
        if (m_at >= size)
            return false;
    } else if (e == '\n' || e == '\r') {
        // A line continued: the break is dropped, with its pair.
        if (m_at < size && (m_in[m_at] == '\n' || m_in[m_at] == '\r') && m_in[m_at] != e)
            ++m_at;
    }
    // Any other escaped byte is dropped.
    m_chopLimit = text.size();
    return true;
}

bool ValueText::read(QString &text, QStringList &parts)
{
    bool isList = false;
    bool inQuotes = false;
    bool partQuoted = false;
    // Ends the value. The last part joins the list here, as the loop appends a part only when it
    // meets a comma. A part with quotes in it is not chopped, nor is one that ended inside an
    // escape.
    const auto finish = [&](bool chop) {
        if (chop && !partQuoted)
            chopBlanks(text);
        if (isList)
            parts.append(text);
        return isList;
    };
    const qsizetype size = m_in.size();
    skipBlanks();
    m_chopLimit = text.size();
    while (m_at < size) {
        const char c = m_in[m_at];
        if (c == '\\') {
            if (!readEscape(text))
                return finish(false);
        } else if (c == '"') {
            ++m_at;
            partQuoted = true;
            inQuotes = !inQuotes;
            // After a closing quote blanks are skipped, but the part goes on: "a" b reads as ab. A
            // quote that is never closed simply runs to the end, its commas being text.
            if (!inQuotes) {
                skipBlanks();
                m_chopLimit = text.size();
            }
        } else if (c == ',' && !inQuotes) {
            if (!partQuoted)
                chopBlanks(text);
            // The first unquoted comma makes the value a list, and only then is parts cleared; for
            // a plain text it is left as it was. A comma at the end adds an empty part: a, gives
            // "a" and "".
            if (!isList) {
                isList = true;
                parts.clear();
            }
            parts.append(text);
            text.clear();
            partQuoted = false;
            ++m_at;
            skipBlanks();
            m_chopLimit = text.size();
        } else {
            // UTF-8 runs between the bytes that matter; one decoder for all, so a
            // character split by a quote or an escape still reads whole.
            qsizetype j = m_at + 1;
            // The byte at m_at is taken without a test. It may be a comma inside quotes, at which
            // the scan would otherwise stop without moving on.
            while (j < size && m_in[j] != '\\' && m_in[j] != '"' && m_in[j] != ',')
                ++j;
            text += m_utf8(m_in.sliced(m_at, j - m_at));
            m_at = j;
        }
    }
    return finish(true);
}

} // namespace

QByteArray IniCodec::escapedKey(const QString &key)
{
    QByteArray result;
    result.reserve(key.size() * 3 / 2);
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        // '\' is free to stand for '/' because a real backslash in a key goes out as %5C below.
        if (c == u'/') {
            result += '\\';
        } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_'
                   || c == u'-' || c == u'.') {
            result += char(c);
        } else if (c <= 0xFF) {
            result += '%';
            result += hexUpper(c >> 4);
            result += hexUpper(c);
        } else {
            result += "%U";
            // Works on UTF-16 units: U+0141 becomes %U0141, and a character beyond U+FFFF becomes
            // two such escapes, one for each surrogate.
            for (int shift = 12; shift >= 0; shift -= 4)
                result += hexUpper(c >> shift);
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
    out.clear();
    for (qsizetype i = 0; i < size;) {
        const QChar c = text[i];
        if (c == u'\\') {
            out.append(u'/');
            ++i;
            continue;
        }
        if (c != u'%' || i == size - 1) {
            out.append(c);
            ++i;
            continue;
        }
        // %XX for a Latin-1 character, %UXXXX for any other.
        const bool wide = text[i + 1] == u'U';
        const qsizetype digitsAt = i + (wide ? 2 : 1);
        const qsizetype digits = wide ? 4 : 2;
        // The digits read as Qt reads a number, a sign or blanks and all.
        bool ok = false;
        const ushort code = digitsAt + digits <= size ? text.sliced(digitsAt, digits).toUShort(&ok, 16) : 0;
        if (!ok) {
            out.append(u'%');
            ++i;
            continue;
        }
        out.append(QChar(code));
        i = digitsAt + digits;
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
        if (escapeNextIfHex && isHex(c)) {
            result += "\\x" + QByteArray::number(c, 16);
            // Leaves escapeNextIfHex set, since this \x escape is open to a following digit as
            // well: U+0001 and then "ab" is written \x1\x61\x62.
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
            // The encoder keeps its state between calls, so the two halves of a surrogate pair,
            // passed one by one, still make one UTF-8 character.
            result += utf8(QStringView(&qc, 1));
        }
    }
    // Looking for spaces is enough: a tab at either end has been written as \t.
    if (needsQuotes || result.startsWith(' ') || result.endsWith(' '))
        return '"' + result + '"';
    return result;
}

bool IniCodec::unescapedStringList(QByteArrayView value, QString &text, QStringList &parts)
{
    text.reserve(value.size());
    // When this returns true, text holds just the last part, not the whole value.
    return ValueText(value).read(text, parts);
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

} // namespace Marbellan

