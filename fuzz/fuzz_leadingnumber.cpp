// The settings number rule on any text, read as UTF-8 and as Latin-1.
#include "numbertext.h"

using Marbellan::LeadingNumber;

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>

static void check(const QString &text)
{
    const double number = LeadingNumber(text);
    if (std::isnan(number) || std::isinf(number))
        std::abort();
    // Whatever follows the number plays no part.
    if (LeadingNumber(text + QStringLiteral("x1")) != number && !text.isEmpty())
        std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto *chars = reinterpret_cast<const char *>(data);
    check(QString::fromUtf8(chars, qsizetype(size)));
    check(QString::fromLatin1(chars, qsizetype(size)));
    return 0;
}
