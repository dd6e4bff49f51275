/*
 * Finds the extent of the number by a scan of its own and hands from_chars just that span, because
 * from_chars takes no leading blank or '+' and would go on into an exponent, which here counts as
 * trailing text.
 */
#include "numbertext.h"

#include "blank.h"

#include <charconv>
#include <limits>
#include <string>

namespace Marbellan {

static bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

double LeadingNumber(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && IsBlank(text[i].unicode()))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    const qsizetype start = i;
    bool anyDigit = false;
    while (i < n && isDigit(text[i])) {
        ++i;
        anyDigit = true;
    }
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && isDigit(text[i])) {
            ++i;
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return 0.0;
    // from_chars ignores the locale, unlike strtod.
    const std::string digits = text.sliced(start, i - start).toLatin1().toStdString();
    double value = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range) {
        // from_chars leaves value alone when out of range, whether too large or too small. A
        // nonzero digit before the point means too large; without a point find gives npos, so a
        // long whole number passes the test too.
        const bool overflow = digits.find_first_of("123456789") < digits.find('.');
        value = overflow ? std::numeric_limits<double>::max() : 0.0;
    }
    return negative ? -value : value;
}

QString DigitsText(int value)
{
    return QString::number(value);
}

} // namespace Marbellan
