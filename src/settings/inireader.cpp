#include "inireader.h"

#include "inivalue.h"

#include <QStringList>

namespace Marbellan {

std::optional<QString> IniReader::headerPrefix(QByteArrayView line)
{
    if (!line.startsWith('['))
        return std::nullopt;
    const qsizetype close = line.indexOf(']');
    const QByteArrayView name = line.first(close < 0 ? line.size() : close).sliced(1).trimmed();
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return QString();
    if (name.compare("%general", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(name.sliced(1)) + u'/';
    return unescapedKey(name) + u'/';
}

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

// Calls use(line, prefix) for every line with an '=', prefix being its section,
// and header(line, prefix) for every header line.
template<typename Use, typename Header>
static void forEachKeyLine(QByteArrayView text, Use use, Header header)
{
    IniLines lines(text);
    IniLine line;
    QString prefix;
    while (lines.next(line)) {
        const QByteArrayView bytes = text.sliced(line.start, line.end - line.start);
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
    return text.sliced(line.start, line.equals - line.start).trimmed();
}

static QByteArrayView valueBytes(QByteArrayView text, const IniLine &line)
{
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
        const QString key = prefix + unescapedKey(keyBytes(m_text, line));
        if (!key.startsWith(wanted))
            return;
        // QSettings reads its sections in the order of their names, each whole,
        // so the last line of the last such section counts.
        Winner &winner = m_winners[key.sliced(wanted.size())];
        if (winner.line.end == 0 || !(prefix < winner.prefix))
            winner = {line, prefix};
    }, [&](const IniLine &line, const QString &prefix) {
        if (m_lastHeader >= 0 && m_lastSectionEnd < 0)
            m_lastSectionEnd = line.start;
        if (prefix == wanted) {
            m_lastHeader = line.start;
            m_lastSectionEnd = -1;
        }
    });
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
    return found ? IniValue::read(valueBytes(m_text, *found)) : QVariant();
}

std::optional<QString> IniReader::text(const QString &key) const
{
    const std::optional<IniLine> found = line(key);
    if (!found)
        return std::nullopt;
    const QByteArrayView raw = valueBytes(m_text, *found);
    const QVariant value = IniValue::read(raw);
    if (value.typeId() != QMetaType::QStringList)
        return value.toString();
    // The program writes a comma quoted, so an unquoted one was written by hand.
    const QByteArrayView trimmed = raw.trimmed();
    const bool plain = !trimmed.contains('"') && !trimmed.contains('\\') && !trimmed.contains(';')
                       && !trimmed.startsWith('@');
    return plain ? QString::fromUtf8(trimmed) : value.toStringList().join(QStringLiteral(", "));
}

QMap<QString, QVariant> IniReader::allValues(QByteArrayView text)
{
    // As QSettings does: the lines of each section in order, the sections by name.
    QMap<QString, QList<IniLine>> sections;
    forEachKeyLine(text, [&](const IniLine &line, const QString &prefix) { sections[prefix].append(line); },
                   [](const IniLine &, const QString &) {});
    QMap<QString, QVariant> values;
    for (auto section = sections.cbegin(); section != sections.cend(); ++section) {
        for (const IniLine &line : section.value())
            values.insert(section.key() + unescapedKey(keyBytes(text, line)), IniValue::read(valueBytes(text, line)));
    }
    return values;
}

} // namespace Marbellan
