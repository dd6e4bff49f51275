/*
 * Reads INI text by the rules of QSettings while keeping the byte position of each line. IniLines
 * cuts the text into lines, forEachKeyLine pairs them with the section prefix in force, and key
 * and value bytes are then unescaped by separate rules. The IniReader constructor picks the
 * winning line for each key of one section and notes where the last such section starts and ends.
 * Values are decoded only when asked for, whereas allValues decodes every section at once.
 */
#include "inireader.h"

#include <QDataStream>
#include <QIODevice>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringDecoder>
#include <QStringList>

#include <array>

namespace Marbellan {

// The blanks QSettings skips between lines, and the bytes its line scan stops at.
static bool isLineBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A table, as the scan looks at every byte of a file that may hold megabytes.
static constexpr auto LineSpecials = [] {
    std::array<bool, 256> special {};
    for (const unsigned char c : {'\n', '\r', '"', ';', '=', '\\'})
        special[c] = true;
    return special;
}();

static bool isLineSpecial(char c)
{
    // Where char is signed, bytes from 0x80 up are negative; the cast keeps the index within
    // 0..255.
    return LineSpecials[static_cast<unsigned char>(c)];
}

IniLines::IniLines(QByteArrayView text)
    : m_text(text)
{
    // A UTF-8 byte order mark would otherwise become part of the first key or hide a leading '['.
    // Offsets still count from the start of the text, mark included.
    if (m_text.startsWith("\xef\xbb\xbf"))
        m_at = 3;
}

// Returns false once only blanks and comment lines are left. The end is exclusive and equals is -1
// for a line without an unquoted '='. For a=1, a line feed and b=2, the calls give {0, 3, 1} and
// then {4, 7, 5}.
bool IniLines::next(IniLine &line)
{
    const qsizetype size = m_text.size();
    qsizetype start = m_at;
    while (start < size && isLineBlank(m_text[start]))
        ++start;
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
            // Only the first unquoted '=' separates, so a=b=c has the key a and the value b=c.
            if (!quoted && equals < 0)
                equals = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (i == start + 1) {
                ++start;
            } else if (!quoted) {
                // The break is left for the next call, which skips it as a blank. Inside quotes it
                // does not end the line, so a quoted value may span several.
                --i;
                break;
            }
        } else if (c == '\\') {
            // The escaped byte belongs to the line, a line break too (with its pair).
            if (i < size) {
                const char escaped = m_text[i++];
                if (i < size) {
                    const char pair = m_text[i];
                    // A backslash before a two-byte line break must take both bytes, or the second
                    // would end the line.
                    if ((escaped == '\n' && pair == '\r') || (escaped == '\r' && pair == '\n'))
                        ++i;
                }
            }
        } else if (c == '"') {
            quoted = !quoted;
        } else if (i == start + 1) { // ';' opening a comment line: skipped whole
            while (i < size && m_text[i] != '\n' && m_text[i] != '\r')
                ++i;
            while (i < size && isLineBlank(m_text[i]))
                ++i;
            // Moving start keeps the comment out of the returned line; the scan goes on to the
            // next line in the same call.
            start = i;
        } else if (!quoted) { // ';' after text: the rest is a comment, a line of its own
            // For a=1;note the line ends before the ';', and the next call begins at it and skips
            // the note as a comment.
            --i;
            break;
        }
    }
    m_at = i;
    line = {start, i, equals};
    return i > start;
}

// Gives nothing for a line that is not a header, and otherwise the text to put before each key:
// [Settings] gives Settings/. Without a ']' the rest of the line is the name.
std::optional<QString> IniReader::headerPrefix(QByteArrayView line)
{
    if (!line.startsWith('['))
        return std::nullopt;
    const qsizetype close = line.indexOf(']');
    const QByteArrayView name = line.first(close < 0 ? line.size() : close).sliced(1).trimmed();
    // QSettings keeps keys that have no group under [General], so this header adds no prefix. A
    // group really named General is stored as [%General] and loses only the percent sign here.
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return QString();
    if (name.compare("%general", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(name.sliced(1)) + u'/';
    return unescapedKey(name) + u'/';
}

// Turns a%20b into "a b" and a backslash into '/', the separator of nested groups.
QString IniReader::unescapedKey(QByteArrayView key)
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
        // A percent sign in last place stands for itself; testing for it here also keeps the look
        // at decoded[i + 1] below in range.
        if (c != u'%' || i == size - 1) {
            result += c;
            ++i;
            continue;
        }
        // %XX for a Latin-1 character, %UXXXX for any other.
        const bool wide = decoded[i + 1] == u'U';
        const qsizetype digitsAt = i + (wide ? 2 : 1);
        const qsizetype digits = wide ? 4 : 2;
        bool ok = false;
        const ushort code = digitsAt + digits <= size
                                ? QStringView(decoded).sliced(digitsAt, digits).toUShort(&ok, 16)
                                : 0;
        // Too few or invalid digits leave the percent sign as text, and the scan resumes right
        // after it, so 50%zz comes out unchanged.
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

// Returns 0 for a byte that is not one of these simple escapes; no listed escape yields 0, so the
// caller can use it as a test.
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

// Position, chop limit and decoder state all belong to a single pass, so each value needs its own
// instance.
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
    // The length below which chopBlanks must not cut text. In a value of x, the escape \t and two
    // blanks, the escape sets it to 2: the blanks go and the tab stays.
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
    // Called with m_at on the backslash; on success m_at ends up behind the whole escape.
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
            // Takes as many hex digits as follow and keeps the low 16 bits, so \x12345 gives the
            // character 0x2345.
            while (m_at < size && hexDigit(m_in[m_at]) >= 0)
                code = char16_t((code << 4) + hexDigit(m_in[m_at++]));
            text += QChar(code);
            if (m_at >= size)
                return false;
        }
    } else if (const int first = octalDigit(e); first >= 0) {
        // The digit already read is the first of the number: \101 goes 1, 8, 65 and gives 'A'.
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

// Leaves a single value in text and returns false, or collects the parts of a list and returns
// true. The value a , "b, c" gives the parts "a" and "b, c": the first comma splits, the quoted
// one is text.
bool ValueText::read(QString &text, QStringList &parts)
{
    bool isList = false;
    bool inQuotes = false;
    bool partQuoted = false;
    // The last part has no comma behind it, so each way out of read must pass through here to add
    // it to the list.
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
                // Blanks between a closing quote and the next comma or the end are not part of the
                // value.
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
            // The byte at m_at is already in the run, so a quoted comma passes as text and the
            // loop moves on each time.
            while (j < size && m_in[j] != '\\' && m_in[j] != '"' && m_in[j] != ',')
                ++j;
            text += m_utf8(m_in.sliced(m_at, j - m_at));
            m_at = j;
        }
    }
    return finish(true);
}

// Takes the index of the opening bracket; @Size(10 20) with open at 5 gives "10" and "20". An item
// is added only at a blank or a ')', so two blanks in a row give an empty item and change the
// count the caller checks.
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

// A leading '@' marks a typed value and anything else is plain text. A form that is unknown or has
// the wrong number of arguments falls through to the end and stays text.
QVariant variantOf(const QString &s)
{
    if (!s.startsWith(u'@'))
        return s;
    if (s.endsWith(u')')) {
        // The 11 is the length of the opening "@ByteArray(", and chopped(1) drops the ')'. Latin-1
        // turns each character up to 0xFF back into one byte.
        if (s.startsWith(QLatin1String("@ByteArray(")))
            return QVariant(QStringView(s).sliced(11).chopped(1).toLatin1());
        if (s.startsWith(QLatin1String("@String(")))
            return QVariant(QStringView(s).sliced(8).chopped(1).toString());
        if (s.startsWith(QLatin1String("@Variant(")) || s.startsWith(QLatin1String("@DateTime("))) {
            const bool dateTime = s[1] == u'D';
            QByteArray bytes = QStringView(s).sliced(dateTime ? 10 : 9).toLatin1();
            QDataStream stream(&bytes, QIODevice::ReadOnly);
            // The layout of serialized types depends on the stream version, so each form must be
            // read with the version it is written in.
            stream.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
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
    // A doubled '@' is the escape for text that itself begins with one: @@home reads as @home.
    if (s.startsWith(QLatin1String("@@")))
        return s.sliced(1);
    return s;
}

// The result is a QStringList unless some part has a single leading '@', which makes the whole
// list a QVariantList. IniReader::text tells the two apart by that type.
QVariant variantOfList(const QStringList &parts)
{
    QStringList texts = parts;
    for (QString &part : texts) {
        if (!part.startsWith(u'@'))
            continue;
        if (part.size() < 2 || part[1] != u'@') {
            QVariantList list;
            list.reserve(parts.size());
            // Starts again from parts, since earlier items of texts may already have lost their
            // escaping '@' and variantOf removes it itself.
            for (const QString &each : parts)
                list.append(variantOf(each));
            return list;
        }
        part.remove(0, 1);
    }
    return texts;
}

} // namespace

QVariant IniReader::unescapedValue(QByteArrayView value)
{
    QString text;
    QStringList parts;
    text.reserve(value.size());
    return ValueText(value).read(text, parts) ? variantOfList(parts) : variantOf(text);
}

// Calls use(line, prefix) for every line with an '=', prefix being its section,
// and header(line, prefix) for every header line.
template<typename Use, typename Header>
static void forEachKeyLine(QByteArrayView text, Use use, Header header)
{
    IniLines lines(text);
    IniLine line;
    // Empty until the first header, so keys above it count as ungrouped, like those under
    // [General].
    QString prefix;
    while (lines.next(line)) {
        const QByteArrayView bytes = text.sliced(line.start, line.end - line.start);
        // The header test comes first, so a line such as [a=b] opens a section and is not taken
        // for a key.
        if (std::optional<QString> starts = IniReader::headerPrefix(bytes)) {
            prefix = std::move(*starts);
            header(line, prefix);
        } else if (line.equals >= 0) {
            use(line, prefix);
        }
    }
}

static QByteArrayView keyBytes(QByteArrayView text, const IniLine &line)
{
    // Needs a line whose equals is not negative, which forEachKeyLine ensures before it calls use.
    return text.sliced(line.start, line.equals - line.start).trimmed();
}

static QByteArrayView valueBytes(QByteArrayView text, const IniLine &line)
{
    // Blanks around the value are left in, as ValueText decides by quotes and escapes which of
    // them count.
    return text.sliced(line.equals + 1, line.end - line.equals - 1);
}

IniReader::IniReader(const QByteArray &text, const QString &section)
    : m_text(text)
    , m_section(section)
{
    const QString wanted = section + u'/';
    forEachKeyLine(m_text, [&](const IniLine &line, const QString &prefix) {
        // Only a section that is the wanted one, or a beginning of it, can hold its keys.
        if (!wanted.startsWith(prefix) && !prefix.startsWith(wanted))
            return;
        // A key may carry part of the section name. For the section a/b, the line b\c=1 under [a]
        // becomes a/b/c and is stored as c.
        const QString key = prefix + unescapedKey(keyBytes(m_text, line));
        if (!key.startsWith(wanted))
            return;
        // QSettings reads its sections in the order of their names, each whole,
        // so the last line of the last such section counts.
        Winner &winner = m_winners[key.sliced(wanted.size())];
        // A line with an '=' ends at 1 or later, so an end of 0 marks an entry just created. On
        // equal prefixes the later line wins.
        if (winner.line.end == 0 || !(prefix < winner.prefix))
            winner = {line, prefix};
    }, [&](const IniLine &line, const QString &prefix) {
        // Any header closes the section that is open, which an end of -1 stands for. This must
        // come before the test below, which may open a section at the same header and replace the
        // earlier positions.
        if (m_lastHeader >= 0 && m_lastSectionEnd < 0)
            m_lastSectionEnd = line.start;
        if (prefix == wanted) {
            m_lastHeader = line.start;
            m_lastSectionEnd = -1;
        }
    });
    // With no header after it, the section runs to the end of the text.
    if (m_lastHeader >= 0 && m_lastSectionEnd < 0)
        m_lastSectionEnd = m_text.size();
}

std::optional<IniLine> IniReader::line(const QString &key) const
{
    const auto found = m_winners.constFind(key);
    if (found == m_winners.cend())
        return std::nullopt;
    return found->line;
}

QVariant IniReader::value(const QString &key) const
{
    const std::optional<IniLine> found = line(key);
    // A missing key and a stored @Invalid() both give an invalid QVariant; line() can tell them
    // apart.
    return found ? unescapedValue(valueBytes(m_text, *found)) : QVariant();
}

std::optional<QString> IniReader::text(const QString &key) const
{
    const std::optional<IniLine> found = line(key);
    if (!found)
        return std::nullopt;
    const QByteArrayView raw = valueBytes(m_text, *found);
    const QVariant value = unescapedValue(raw);
    if (value.typeId() != QMetaType::QStringList)
        return value.toString();
    // The program writes a comma quoted, so an unquoted one was written by hand.
    const QByteArrayView trimmed = raw.trimmed();
    const bool plain = !trimmed.contains('"') && !trimmed.contains('\\') && !trimmed.contains(';')
                       && !trimmed.startsWith('@');
    // A hand-written a,b comes back exactly as typed. With quotes, escapes or a leading '@' the
    // raw bytes differ from the meaning, so the decoded parts are joined instead: "a",b gives a,
    // b.
    return plain ? QString::fromUtf8(trimmed) : value.toStringList().join(QStringLiteral(", "));
}

QMap<QString, QVariant> IniReader::allValues(QByteArrayView text)
{
    // As QSettings does: the lines of each section in order, the sections by name.
    QMap<QString, QList<IniLine>> sections;
    forEachKeyLine(text, [&](const IniLine &line, const QString &prefix) { sections[prefix].append(line); },
                   [](const IniLine &, const QString &) {});
    QMap<QString, QVariant> values;
    // QMap iterates in key order and insert replaces, so when two sections yield the same full key
    // the one whose name sorts last wins, as in the constructor.
    for (auto section = sections.cbegin(); section != sections.cend(); ++section) {
        for (const IniLine &line : section.value())
            values.insert(section.key() + unescapedKey(keyBytes(text, line)), unescapedValue(valueBytes(text, line)));
    }
    return values;
}

} // namespace Marbellan
