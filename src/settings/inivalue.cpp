#include "inivalue.h"

#include "streamedvariant.h"

#include <QDataStream>
#include <QIODevice>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace Marbellan {

static int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

static int octalDigit(char c)
{
    return c >= '0' && c <= '7' ? c - '0' : -1;
}

static char escapedChar(char c)
{
    switch (c) {
    case 'a': return '\a';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\v';
    case '"':
    case '?':
    case '\'':
    case '\\':
        return c;
    default:
        return 0;
    }
}

// The unescaped text of a value, and its parts when an unquoted comma makes it a
// list. Blanks before the end of an unquoted part are dropped, back to the last
// escape or quote.
namespace {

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
    qsizetype m_chopLimit = 0;
    QStringDecoder m_utf8 {QStringDecoder::Utf8};
};

void ValueText::skipBlanks()
{
    while (m_at < m_in.size() && (m_in[m_at] == ' ' || m_in[m_at] == '\t'))
        ++m_at;
}

void ValueText::chopBlanks(QString &text) const
{
    qsizetype n = text.size();
    while (n > m_chopLimit && (text[n - 1] == u' ' || text[n - 1] == u'\t'))
        --n;
    text.truncate(n);
}

// Reads the escape after a backslash into text. False when the value ends
// inside it: then the blanks before the end stay.
bool ValueText::readEscape(QString &text)
{
    const qsizetype size = m_in.size();
    if (++m_at >= size)
        return false;
    const char e = m_in[m_at++];
    if (const char plain = escapedChar(e)) {
        text += QLatin1Char(plain);
    } else if (e == 'x') {
        if (m_at >= size)
            return false;
        if (hexDigit(m_in[m_at]) >= 0) {
            char16_t code = 0;
            while (m_at < size && hexDigit(m_in[m_at]) >= 0)
                code = char16_t((code << 4) + hexDigit(m_in[m_at++]));
            text += QChar(code);
            if (m_at >= size)
                return false;
        }
    } else if (const int first = octalDigit(e); first >= 0) {
        char16_t code = char16_t(first);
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
            if (!inQuotes) {
                skipBlanks();
                m_chopLimit = text.size();
            }
        } else if (c == ',' && !inQuotes) {
            if (!partQuoted)
                chopBlanks(text);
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
            while (j < size && m_in[j] != '\\' && m_in[j] != '"' && m_in[j] != ',')
                ++j;
            text += m_utf8(m_in.sliced(m_at, j - m_at));
            m_at = j;
        }
    }
    return finish(true);
}

QStringList splitArguments(const QString &s, qsizetype open)
{
    QStringList result;
    QString item;
    for (qsizetype i = open + 1; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u')') {
            result.append(item);
        } else if (c == u' ') {
            result.append(item);
            item.clear();
        } else {
            item += c;
        }
    }
    return result;
}

struct Streamed
{
    QByteArray bytes;
    QDataStream::Version version;
};

// The stream of an @Variant(...) or @DateTime(...) text. QSettings hands the
// closing parenthesis to the stream too: a stream cut short reads it as data.
std::optional<Streamed> streamedForm(const QString &s)
{
    if (!s.endsWith(u')'))
        return std::nullopt;
    if (s.startsWith(QLatin1String("@Variant(")))
        return Streamed {QStringView(s).sliced(9).toLatin1(), QDataStream::Qt_4_0};
    if (s.startsWith(QLatin1String("@DateTime(")))
        return Streamed {QStringView(s).sliced(10).toLatin1(), QDataStream::Qt_5_6};
    return std::nullopt;
}

QVariant variantOf(const QString &s)
{
    if (!s.startsWith(u'@'))
        return s;
    if (s.endsWith(u')')) {
        if (s.startsWith(QLatin1String("@ByteArray(")))
            return QVariant(QStringView(s).sliced(11).chopped(1).toLatin1());
        if (s.startsWith(QLatin1String("@String(")))
            return QVariant(QStringView(s).sliced(8).chopped(1).toString());
        if (const std::optional<Streamed> streamed = streamedForm(s)) {
            // A stream that declares more than it holds is not decoded at all.
            if (!StreamedVariant::fitsItsBytes(streamed->bytes, streamed->version))
                return QVariant();
            QByteArray bytes = streamed->bytes;
            QDataStream stream(&bytes, QIODevice::ReadOnly);
            stream.setVersion(streamed->version);
            QVariant result;
            stream >> result;
            return result;
        }
        if (s.startsWith(QLatin1String("@Rect("))) {
            const QStringList a = splitArguments(s, 5);
            if (a.size() == 4)
                return QRect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt());
        } else if (s.startsWith(QLatin1String("@Size("))) {
            const QStringList a = splitArguments(s, 5);
            if (a.size() == 2)
                return QSize(a[0].toInt(), a[1].toInt());
        } else if (s.startsWith(QLatin1String("@Point("))) {
            const QStringList a = splitArguments(s, 6);
            if (a.size() == 2)
                return QPoint(a[0].toInt(), a[1].toInt());
        } else if (s == QLatin1String("@Invalid()")) {
            return QVariant();
        }
    }
    if (s.startsWith(QLatin1String("@@")))
        return s.sliced(1);
    return s;
}

QVariant variantOfList(const QStringList &parts)
{
    QStringList texts = parts;
    for (QString &part : texts) {
        if (!part.startsWith(u'@'))
            continue;
        if (part.size() < 2 || part[1] != u'@') {
            QVariantList list;
            list.reserve(parts.size());
            for (const QString &each : parts)
                list.append(variantOf(each));
            return list;
        }
        part.remove(0, 1);
    }
    return texts;
}

} // namespace

bool IniValue::fitsItsBytes(QByteArrayView value)
{
    QString text;
    QStringList parts;
    if (!ValueText(value).read(text, parts))
        parts = {text};
    return std::all_of(parts.cbegin(), parts.cend(), [](const QString &part) {
        const std::optional<Streamed> streamed = streamedForm(part);
        return !streamed || StreamedVariant::fitsItsBytes(streamed->bytes, streamed->version);
    });
}

QVariant IniValue::read(QByteArrayView value)
{
    QString text;
    QStringList parts;
    text.reserve(value.size());
    return ValueText(value).read(text, parts) ? variantOfList(parts) : variantOf(text);
}

} // namespace Marbellan
