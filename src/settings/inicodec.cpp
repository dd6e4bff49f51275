#include "inicodec.h"

#include <QStringEncoder>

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

char hexUpper(uint digit)
{
    return "0123456789ABCDEF"[digit & 0xF];
}

bool isHex(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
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
            result += hexUpper(c >> 4);
            result += hexUpper(c);
        } else {
            result += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                result += hexUpper(c >> shift);
        }
    }
    return result;
}

QString IniCodec::unescapedKey(QByteArrayView key)
{
    const QString decoded = QString::fromUtf8(key);
    const qsizetype size = decoded.size();
    QString result;
    result.reserve(size);
    for (qsizetype i = 0; i < size;) {
        const QChar c = decoded[i];
        if (c == u'\\') {
            result += u'/';
            ++i;
            continue;
        }
        if (c != u'%' || i == size - 1) {
            result += c;
            ++i;
            continue;
        }
        const bool wide = decoded[i + 1] == u'U';
        const qsizetype digitsAt = i + (wide ? 2 : 1);
        const qsizetype digits = wide ? 4 : 2;
        bool ok = false;
        const ushort code = digitsAt + digits <= size
                                ? QStringView(decoded).sliced(digitsAt, digits).toUShort(&ok, 16)
                                : 0;
        if (!ok) {
            result += u'%';
            ++i;
            continue;
        }
        result += QChar(code);
        i = digitsAt + digits;
    }
    return result;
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

QString IniCodec::variantToString(const QString &text)
{
    if (text.contains(QChar::Null))
        return QStringLiteral("@String(") + text + u')';
    if (text.startsWith(u'@'))
        return u'@' + text;
    return text;
}

} // namespace Marbellan
