#include "inireader.h"

#include "inicodec.h"
#include "inivalue.h"

#include <algorithm>
#include <cctype>

namespace Marbellan {

// The name between a header's brackets, or nothing when the line is not a header.
static std::optional<QByteArrayView> headerName(QByteArrayView line)
{
    if (!line.startsWith('['))
        return std::nullopt;
    const qsizetype close = line.indexOf(']');
    return line.first(close < 0 ? line.size() : close).sliced(1).trimmed();
}

// The key a header's name starts, with '/' at its end ("" for the general section).
static QString headerPrefix(QByteArrayView name)
{
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return QString();
    if (name.compare("%general", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(name.sliced(1)) + u'/';
    return IniCodec::unescapedKey(name) + u'/';
}

// Bytes that unescape to themselves, a backslash becoming '/': no escape (unless
// it is not the escape given), no UTF-8.
static bool isPlain(QByteArrayView bytes, char escape = '%')
{
    for (const char c : bytes) {
        if (c == escape || static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// The first character key bytes unescape to, where it is plain to see: an ASCII
// byte, or a %-escape whose digits are all there.
static std::optional<char16_t> firstUnescaped(QByteArrayView bytes)
{
    if (bytes.isEmpty() || static_cast<unsigned char>(bytes[0]) >= 0x80)
        return std::nullopt;
    if (bytes[0] != '%')
        return bytes[0] == '\\' ? u'/' : char16_t(bytes[0]);
    const bool wide = bytes.size() > 1 && bytes[1] == 'U';
    const qsizetype digitsAt = wide ? 2 : 1;
    const qsizetype digits = wide ? 4 : 2;
    if (bytes.size() < digitsAt + digits)
        return std::nullopt;
    const QByteArrayView hex = bytes.sliced(digitsAt, digits);
    if (!std::all_of(hex.begin(), hex.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    return char16_t(hex.toUShort(nullptr, 16));
}

// Whether plain bytes unescape to text.
static bool sameKey(QByteArrayView plain, QStringView text)
{
    if (plain.size() != text.size())
        return false;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const char16_t c = plain[i] == '\\' ? u'/' : char16_t(plain[i]);
        if (text[i] != c)
            return false;
    }
    return true;
}

static QByteArrayView keyBytes(QByteArrayView text, const IniLine &line)
{
    return text.sliced(line.start, line.equals - line.start).trimmed();
}

static QByteArrayView valueBytes(QByteArrayView text, const IniLine &line)
{
    return text.sliced(line.equals + 1, line.end - line.equals - 1);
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
        if (const std::optional<QByteArrayView> name = headerName(bytes)) {
            prefix = headerPrefix(*name);
            header(line, prefix);
        } else if (line.equals >= 0) {
            use(line, prefix);
        }
    }
}

namespace {

// The keys wanted of one section, looked for line by line. Only a section that
// is the wanted one, a beginning of it or one below it can hold them; the others,
// and in them every line, are passed over without a string being made.
class KeyFinder
{
public:
    KeyFinder(const QString &section, const QStringList &keys)
        : m_wanted(section + u'/'), m_keys(keys)
    {
        for (const QString &key : keys)
            m_lengths |= key.size() < 64 ? quint64(1) << key.size() : ~quint64(0);
        const auto ascii = [](const QString &text) {
            return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
        };
        m_plainKeys = ascii(m_wanted) && std::all_of(keys.cbegin(), keys.cend(), ascii);
        for (const QString &key : keys) {
            if (!key.isEmpty() && !m_firsts.contains(key.front()))
                m_firsts += key.front();
        }
        // An empty key matches bytes that unescape to nothing: no first character to go by.
        m_anyFirst = std::any_of(keys.cbegin(), keys.cend(), [](const QString &key) { return key.isEmpty(); });
    }

    // A header: whether the wanted keys can be in its section, which is the wanted one when own.
    void enter(QByteArrayView name, bool &own)
    {
        m_related = false;
        own = false;
        if (isPlain(name) && name.compare("general", Qt::CaseInsensitive) != 0
            && name.compare("%general", Qt::CaseInsensitive) != 0) {
            // "name/" against the wanted "section/", as far as the shorter goes.
            const qsizetype common = std::min(name.size() + 1, m_wanted.size());
            const QByteArrayView head = name.first(std::min(name.size(), common));
            if (!sameKey(head, QStringView(m_wanted).first(head.size()))
                || (common > name.size() && m_wanted[name.size()] != u'/'))
                return;
            m_prefix = headerPrefix(name);
        } else if (name.compare("general", Qt::CaseInsensitive) != 0
                   && name.compare("%general", Qt::CaseInsensitive) != 0) {
            // "name/" against the wanted "section/", as far as the shorter goes.
            IniCodec::KeyBuffer unescaped;
            IniCodec::unescapeKey(name, unescaped);
            unescaped.append(u'/');
            const qsizetype common = std::min(unescaped.size(), m_wanted.size());
            if (QStringView(unescaped.constData(), common) != QStringView(m_wanted).first(common))
                return;
            m_prefix = QString(unescaped.constData(), unescaped.size());
        } else {
            m_prefix = headerPrefix(name);
        }
        m_related = m_wanted.startsWith(m_prefix) || m_prefix.startsWith(m_wanted);
        own = m_prefix == m_wanted;
    }

    const QString &prefix() const { return m_prefix; }

    // The index in keys of the key a line's key bytes name in this section; -1 for none.
    qsizetype match(QByteArrayView bytes) const
    {
        if (!m_related)
            return -1;
        if (m_prefix.size() <= m_wanted.size() && isPlain(bytes)) {
            const QStringView need = QStringView(m_wanted).sliced(m_prefix.size());
            if (bytes.size() < need.size())
                return -1;
            const QByteArrayView rest = bytes.sliced(need.size());
            if (rest.size() < 64 && !(m_lengths >> rest.size() & 1))
                return -1;
            if (!sameKey(bytes.first(need.size()), need))
                return -1;
            for (qsizetype k = 0; k < m_keys.size(); ++k) {
                if (sameKey(rest, m_keys[k]))
                    return k;
            }
            return -1;
        }
        // Bytes of UTF-8 other than a leading byte-order mark make a character that
        // no key of plain ASCII, as the program's own are, holds.
        if (m_plainKeys && !isPlain(bytes.startsWith("\xef\xbb\xbf") ? bytes.sliced(3) : bytes, '\0'))
            return -1;
        // A first character no wanted key begins with, before any unescaping.
        if (const std::optional<char16_t> first = firstUnescaped(bytes); first && m_prefix.size() <= m_wanted.size()) {
            const QStringView need = QStringView(m_wanted).sliced(m_prefix.size());
            if (need.isEmpty() ? !m_anyFirst && !m_firsts.contains(QChar(*first)) : need.front() != QChar(*first))
                return -1;
        }
        // Any other key, as the whole of prefix and key against the wanted section and key.
        IniCodec::KeyBuffer unescaped;
        IniCodec::unescapeKey(bytes, unescaped);
        const QStringView key(unescaped.constData(), unescaped.size());
        const QStringView prefix(m_prefix);
        const QStringView wanted(m_wanted);
        const qsizetype common = std::min(prefix.size(), wanted.size());
        const QStringView fromKey = key.first(std::min(key.size(), wanted.size() - common));
        if (key.size() < wanted.size() - common || fromKey != wanted.sliced(common))
            return -1;
        const QStringView tail = prefix.sliced(common);
        const QStringView rest = key.sliced(fromKey.size());
        for (qsizetype k = 0; k < m_keys.size(); ++k) {
            const QStringView candidate(m_keys[k]);
            if (candidate.size() == tail.size() + rest.size() && candidate.startsWith(tail)
                && candidate.sliced(tail.size()) == rest)
                return k;
        }
        return -1;
    }

private:
    QString m_wanted;
    const QStringList &m_keys;
    quint64 m_lengths = 0; // bit n: some key has n characters
    bool m_plainKeys = false; // the section and every key are ASCII
    QString m_firsts;         // the first characters of the keys
    bool m_anyFirst = false;  // some key is empty
    QString m_prefix;      // of the section met last, when related
    bool m_related = true; // the text begins in the general section
};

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
            bool own = false;
            finder.enter(*name, own);
            if (header >= 0 && end < 0)
                end = line.start;
            if (own) {
                header = line.start;
                end = -1;
            }
        } else if (line.equals >= 0) {
            const qsizetype k = finder.match(keyBytes(m_text, line));
            // QSettings reads its sections in the order of their names, each whole,
            // so the last line of the last such section counts.
            if (k >= 0 && (winners[k].line.end == 0 || !(finder.prefix() < winners[k].prefix)))
                winners[k] = {line, finder.prefix()};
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
            values.insert(section.key() + IniCodec::unescapedKey(keyBytes(text, line)), IniValue::read(valueBytes(text, line)));
    }
    return values;
}

} // namespace Marbellan
