#include "streamedvariant.h"

#include <QMetaType>
#include <QtEndian>

namespace Marbellan {

namespace {

// Deep enough for any value a person or QSettings writes, shallow enough that
// neither this walk nor QDataStream's own recursion can exhaust the stack.
constexpr int MaxNesting = 16;

enum class Walk { Going, Stopped, Refused };

class Walker
{
public:
    Walker(QByteArrayView bytes, QDataStream::Version version) : m_bytes(bytes), m_version(version) {}

    Walk variant(int depth);

private:
    Walk value(int typeId, int depth);
    Walk string();
    Walk byteArray();
    Walk dateTime();
    Walk take(qsizetype count);
    bool number(quint32 &result);
    qsizetype left() const { return m_bytes.size() - m_at; }

    QByteArrayView m_bytes;
    QDataStream::Version m_version;
    qsizetype m_at = 0;
};

Walk Walker::take(qsizetype count)
{
    if (left() < count)
        return Walk::Stopped;
    m_at += count;
    return Walk::Going;
}

bool Walker::number(quint32 &result)
{
    if (left() < 4)
        return false;
    result = qFromBigEndian<quint32>(m_bytes.data() + m_at);
    m_at += 4;
    return true;
}

Walk Walker::variant(int depth)
{
    if (depth > MaxNesting)
        return Walk::Refused;
    quint32 typeId = 0;
    if (!number(typeId))
        return Walk::Stopped;
    // Streams from Qt 4.2 on mark a null value in a byte of their own.
    if (m_version >= QDataStream::Qt_4_2 && take(1) == Walk::Stopped)
        return Walk::Stopped;
    return value(int(typeId), depth);
}

Walk Walker::value(int typeId, int depth)
{
    switch (typeId) {
    case QMetaType::UnknownType:
        return Walk::Stopped; // an invalid variant: QDataStream reads no further
    case QMetaType::Bool:
        return take(1);
    case QMetaType::QChar:
        return take(2);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::QTime:
        return take(4);
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return take(8);
    case QMetaType::QDate:
        return take(m_version < QDataStream::Qt_5_0 ? 4 : 8);
    case QMetaType::QDateTime:
        return dateTime();
    case QMetaType::QString:
        return string();
    case QMetaType::QByteArray:
    case QMetaType::QUrl:
        return byteArray();
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        quint32 count = 0;
        if (!number(count))
            return Walk::Stopped;
        // Each item takes four bytes at least; the list reserves them all at once.
        if (count > quint32(left() / 4))
            return Walk::Refused;
        for (quint32 i = 0; i < count; ++i) {
            const Walk item = typeId == QMetaType::QStringList ? string() : variant(depth + 1);
            if (item != Walk::Going)
                return item;
        }
        return Walk::Going;
    }
    case QMetaType::QVariantMap: {
        quint32 count = 0;
        if (!number(count))
            return Walk::Stopped;
        for (quint32 i = 0; i < count; ++i) {
            Walk item = string();
            if (item == Walk::Going)
                item = variant(depth + 1);
            if (item != Walk::Going)
                return item;
        }
        return Walk::Going;
    }
    default:
        return Walk::Refused;
    }
}

Walk Walker::string()
{
    quint32 bytes = 0;
    if (!number(bytes))
        return Walk::Stopped;
    if (bytes == 0xffffffff)
        return Walk::Going; // a null string
    if (bytes % 2)
        return Walk::Stopped; // QDataStream calls the stream corrupt
    return take(bytes);
}

Walk Walker::byteArray()
{
    quint32 bytes = 0;
    if (!number(bytes))
        return Walk::Stopped;
    return bytes == 0xffffffff ? Walk::Going : take(bytes);
}

Walk Walker::dateTime()
{
    const bool wide = m_version >= QDataStream::Qt_5_0;
    if (take(wide ? 8 : 4) == Walk::Stopped || take(4) == Walk::Stopped || left() < 1)
        return Walk::Stopped;
    // The date and the time, then how the time is meant: local, UTC, an offset or a zone.
    const qint8 timeKind = qint8(m_bytes[m_at]);
    m_at += 1;
    if (m_version < QDataStream::Qt_5_2)
        return Walk::Going;
    constexpr qint8 OffsetFromUtc = 3, TimeZone = 4;
    if (timeKind == OffsetFromUtc)
        return take(4);
    // A time zone streams a layout of its own; no settings value of ours holds one.
    return timeKind == TimeZone ? Walk::Refused : Walk::Going;
}

} // namespace

bool StreamedVariant::fitsItsBytes(QByteArrayView stream, QDataStream::Version version)
{
    return Walker(stream, version).variant(0) != Walk::Refused;
}

} // namespace Marbellan
