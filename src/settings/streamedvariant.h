#pragma once

#include <QByteArrayView>
#include <QDataStream>

namespace Marbellan {

// The bytes of an @Variant or @DateTime value, as QDataStream wrote them.
// QDataStream trusts the counts a list declares and reserves room for them before
// reading a single item, so eleven bytes can ask for tens of gigabytes. This walks
// the stream first, without decoding it, for the types a settings value can hold.
class StreamedVariant
{
public:
    // True when decoding reserves no more than the bytes can fill: every declared
    // count fits in what follows, lists nest no deeper than a few levels, and
    // every type on the way is one whose layout is known here. A stream that
    // merely ends early fits: QDataStream stops there.
    static bool fitsItsBytes(QByteArrayView stream, QDataStream::Version version);
};

} // namespace Marbellan
