#include "inireader.h"

#include "inicodec.h"

#include <algorithm>

namespace Marbellan {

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

// The keys wanted of one section, each line's key unescaped into a buffer and
// matched against them whole, section and all: no string is made of a line.
class KeyFinder
{
public:
    KeyFinder(const QString &section, const QStringList &keys)
        : m_wanted(section.isEmpty() ? QString() : section + u'/'), m_keys(keys)
    {
    }

    void enter(QByteArrayView name)
    {
        headerPrefix(name, m_prefix);
        const QStringView prefix = viewOf(m_prefix);
        m_related = prefix.startsWith(m_wanted) || QStringView(m_wanted).startsWith(prefix);
    }
    bool inWanted() const { return viewOf(m_prefix) == m_wanted; }
    QString prefix() const { return viewOf(m_prefix).toString(); }

    // The index in keys of the key a line's key bytes name here; -1 for none.
    qsizetype match(QByteArrayView bytes)
    {
        if (!m_related)
            return -1;
        m_full = m_prefix;
        IniCodec::unescapeKey(bytes, m_key);
        m_full.append(m_key.constData(), m_key.size());
        const QStringView full = viewOf(m_full);
        if (!full.startsWith(m_wanted))
            return -1;
        const QStringView key = full.sliced(m_wanted.size());
        for (qsizetype k = 0; k < m_keys.size(); ++k) {
            if (key == m_keys[k])
                return k;
        }
        return -1;
    }

private:
    QString m_wanted;
    const QStringList &m_keys;
    IniCodec::KeyBuffer m_prefix; // of the section met last
    IniCodec::KeyBuffer m_key;
    IniCodec::KeyBuffer m_full;
    bool m_related = true; // the text begins in the general section
};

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
    KeyFinder finder(m_section, keys);
    qsizetype header = -1;
    qsizetype end = -1;
    IniLines lines(m_text);
    IniLine line;
    while (lines.next(line)) {
        const QByteArrayView bytes = QByteArrayView(m_text).sliced(line.start, line.end - line.start);
        if (const std::optional<QByteArrayView> name = headerName(bytes)) {
            finder.enter(*name);
            if (header >= 0 && end < 0)
                end = line.start;
            if (finder.inWanted()) {
                header = line.start;
                end = -1;
            }
        } else if (line.equals >= 0) {
            const qsizetype k = finder.match(keyBytes(m_text, line));
            if (k < 0)
                continue;
            // QSettings reads its sections in the order of their names, each whole,
            // so the last line of the last such section counts.
            QString prefix = finder.prefix();
            if (winners[k].line.end == 0 || !(prefix < winners[k].prefix))
                winners[k] = {line, std::move(prefix)};
        }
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

std::optional<QString> IniReader::text(const QString &key) const
{
    const std::optional<IniLine> found = line(key);
    return found ? valueText(valueBytes(m_text, *found)) : std::nullopt;
}

std::optional<QString> IniReader::valueText(QByteArrayView value)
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

} // namespace Marbellan
