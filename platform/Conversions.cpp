/*
 * Turns text into numbers without touching the locale. A '$' prefix selects a 32-bit hexadecimal
 * pattern in StrToInt; otherwise it reads a signed decimal. StrToFixed4 reads a decimal with an
 * optional exponent into a signed 64-bit count of ten-thousandths, using the separator the caller
 * passes. Both parsers walk the text once, reject any stray character, and throw EConvertError
 * quoting the text when input is malformed or out of range. Trim strips blanks from both ends.
 */
#include "Conversions.h"
#include "Exceptions.h"

// Everything here is digit arithmetic on the text: the C library's conversions
// follow the process locale, which Qt sets from the environment.

namespace platform {

namespace {

[[noreturn]] void invalidInteger(const QString& text)
{
    throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

[[noreturn]] void invalidFloat(const QString& text)
{
    throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

bool isDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

} // namespace

int StrToInt(const QString& text)
{
    if (text.startsWith(QLatin1Char('$'))) {
        // A lone '$' has no digits and is rejected.
        if (text.size() == 1)
            invalidInteger(text);
        std::uint32_t value = 0;
        for (qsizetype i = 1; i < text.size(); ++i) {
            const int digit = hexDigit(text[i]);
            // The bound is tested before the shift, so a ninth significant digit would push bits
            // past 32 and is rejected, while leading zeros keep value at 0 and pass.
            if (digit < 0 || value > 0x0FFFFFFFu)
                invalidInteger(text);
            value = value << 4 | std::uint32_t(digit);
        }
        // Eight hexadecimal digits are a 32-bit pattern: $FFFFFFFF is -1.
        return static_cast<std::int32_t>(value);
    }

    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    // Empty text, or a sign alone, has no digits; spaces are never accepted here.
    if (i == text.size())
        invalidInteger(text);
    // The negative bound is one larger so that -2147483648 parses.
    const std::int64_t limit = negative ? std::int64_t(1) << 31 : (std::int64_t(1) << 31) - 1;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i]))
            invalidInteger(text);
        value = value * 10 + (text[i].unicode() - '0');
        // Checking after every digit keeps value far inside 64 bits.
        if (value > limit)
            invalidInteger(text);
    }
    return static_cast<int>(negative ? -value : value);
}

std::int64_t StrToFixed4(const QString& text, QChar decimalSeparator)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto skipSpaces = [&] {
        while (i < n && text[i] == QLatin1Char(' '))
            ++i;
    };

    // Only the space character is skipped, here and again after the exponent.
    skipSpaces();
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }

    // The significant digits of the mantissa (no leading zeros) and how many of
    // them stand after the separator.
    QString digits;
    qsizetype decimals = 0;
    bool seenMantissa = false;
    while (i < n && isDigit(text[i])) {
        if (!digits.isEmpty() || text[i] != QLatin1Char('0'))
            digits += text[i];
        seenMantissa = true;
        ++i;
    }
    if (i < n && text[i] == decimalSeparator) {
        // A lone separator counts as a mantissa, so "." reads as 0.
        seenMantissa = true;
        ++i;
        while (i < n && isDigit(text[i])) {
            if (!digits.isEmpty() || text[i] != QLatin1Char('0'))
                digits += text[i];
            ++decimals; // leading zeros after the separator still shift the scale
            ++i;
        }
    }
    if (!seenMantissa)
        invalidFloat(text);

    // The exponent, kept within a bound far beyond any value that fits.
    std::int64_t exponent = 0;
    if (i < n && (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e'))) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
            negativeExponent = text[i] == QLatin1Char('-');
            ++i;
        }
        if (i == n || !isDigit(text[i]))
            invalidFloat(text);
        while (i < n && isDigit(text[i])) {
            // Digits past the bound are still consumed but no longer counted.
            if (exponent < 100000)
                exponent = exponent * 10 + (text[i].unicode() - '0');
            ++i;
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    skipSpaces();
    if (i != n)
        invalidFloat(text);

    // The count of ten-thousandths is digits * 10^scale.
    const qsizetype length = digits.size();
    // Example: "1.23456" gives digits 123456 with five decimals, so scale is 0 + 4 - 5 = -1.
    const std::int64_t scale = exponent + 4 - std::int64_t(decimals);
    // No significant digits means zero whatever the exponent, so "0e99999" returns 0 before any
    // range check.
    if (length == 0)
        return 0;

    // Keep the digits in front of the ten-thousandths; round the dropped ones.
    qsizetype kept = length;
    if (scale < 0) {
        if (-scale > length)
            return 0; // below half a ten-thousandth
        kept = length - qsizetype(-scale);
    }
    // More than 19 digits cannot fit; 19 digits still fit an unsigned 64-bit count even after
    // rounding up.
    if (kept + (scale > 0 ? scale : 0) > 19)
        invalidFloat(text);

    std::uint64_t count = 0;
    for (qsizetype d = 0; d < kept; ++d)
        count = count * 10 + std::uint64_t(digits[d].unicode() - '0');
    if (kept < length) {
        const int first = digits[kept].unicode() - '0';
        bool beyondHalf = false;
        for (qsizetype d = kept + 1; d < length; ++d)
            beyondHalf = beyondHalf || digits[d] != QLatin1Char('0');
        // Rounds half to even. For "1.23456" the dropped 6 lifts 12345 to 12346. For "0.00015" the
        // count 1 with a dropped exact 5 becomes 2, while "0.00005" stays 0.
        if (first > 5 || (first == 5 && (beyondHalf || count % 2 == 1)))
            ++count;
    }
    for (std::int64_t s = 0; s < scale; ++s)
        count *= 10;

    // Only a negative value may reach 2^63, and 0 - count then wraps to the lowest int64.
    const std::uint64_t limit = negative ? std::uint64_t(1) << 63 : (std::uint64_t(1) << 63) - 1;
    if (count > limit)
        invalidFloat(text);
    return negative ? std::int64_t(0 - count) : std::int64_t(count);
}

QString Trim(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // Every character up to code 32, controls included, counts as blank, so text of blanks only
    // gives an empty string.
    while (first < last && text[first].unicode() <= 32)
        ++first;
    while (last > first && text[last - 1].unicode() <= 32)
        --last;
    return text.mid(first, last - first);
}

} // namespace platform
