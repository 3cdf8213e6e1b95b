#pragma once
// Number conversions of the settings, with the error texts users see.
#include <QString>
#include <QChar>
#include <cstdint>

namespace platform {

// Decimal integer with optional sign, or hexadecimal after a leading "$";
// 32-bit range. Throws EConvertError "'%s' is not a valid integer value".
int StrToInt(const QString& text);

// Fixed-point number with four decimals (a count of ten-thousandths): spaces,
// optional sign, digits, optionally the decimal separator and digits, optionally
// an exponent, spaces; further decimals rounded, ties to even.
// Throws EConvertError "'%s' is not a valid floating point value".
std::int64_t StrToFixed4(const QString& text, QChar decimalSeparator);

// Removes leading and trailing characters of code 0 to 32.
QString Trim(const QString& text);

} // namespace platform
