#pragma once

#include <QString>

namespace Marbellan {

// The decimal number at the start of text (blanks skipped, optional sign and
// fraction, anything after it ignored); 0 when the text does not begin with one.
double LeadingNumber(QStringView text);

// A whole, non-negative number as stored: decimal digits only.
QString DigitsText(int value);

} // namespace Marbellan
