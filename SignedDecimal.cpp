/*
 * Converts between texts and the logger's byte forms. These are a signed decimal as three bytes
 * (sign flag, whole part, hundredths), stored plain or as BCD; seven-byte alarm records; and
 * zero-padded 8-bit text fields. Numbers pass through platform::StrToFixed4, a count of
 * ten-thousandths, which splitFixed4 splits into sign, whole and hundredths.
 */
#include "SignedDecimal.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include <cstring>

namespace {

struct Fixed4Parts {
    bool negative;
    std::uint64_t whole;
    int hundredths;
};

Fixed4Parts splitFixed4(const QString& text, QChar decSep)
{
    const std::int64_t count = platform::StrToFixed4(text, decSep);
    // The negation is done in unsigned, so the most negative count still gives its magnitude. For
    // example, "-3.456" gives the count -34560, then whole 3 and hundredths 45.
    const std::uint64_t magnitude = count < 0 ? 0 - std::uint64_t(count) : std::uint64_t(count);
    // The third and fourth decimals are dropped, not rounded.
    return {count < 0, magnitude / 10000, int(magnitude / 100 % 100)};
}

void storePlain(std::uint8_t* bytes, const Fixed4Parts& parts)
{
    bytes[0] = parts.negative ? 1 : 0;
    // Only the low 8 bits of the whole part are kept, so 300 is stored as 44.
    bytes[1] = std::uint8_t(parts.whole);
    bytes[2] = std::uint8_t(parts.hundredths);
}

} // namespace

QString SignedDecimalText(const std::uint8_t* bytes, QChar decSep)
{
    return (bytes[0] != 0 ? QStringLiteral("-") : QString()) + QString::number(bytes[1]) + decSep
        + QString::number(bytes[2]).rightJustified(2, QLatin1Char('0'));
}

void WriteSignedDecimal(std::uint8_t* bytes, const QString& text, QChar decSep)
{
    const Fixed4Parts parts = splitFixed4(text, decSep);
    // Only wholes above 2147483647 throw. Smaller values over 255 still lose their high bits in
    // storePlain.
    if (parts.whole > 2147483647u)
        throw platform::EConvertError(
            QStringLiteral("'%1' is not a valid integer value").arg(parts.whole));
    storePlain(bytes, parts);
}

void WriteSignedDecimalBcd(std::uint8_t* bytes, const QString& text, QChar decSep)
{
    const Fixed4Parts parts = splitFixed4(text, decSep);
    bytes[0] = parts.negative ? 1 : 0;
    bytes[1] = Bcd(QString::number(parts.whole));
    bytes[2] = Bcd(QString::number(parts.hundredths));
}

std::uint8_t Bcd(const QString& decimalDigits)
{
    // The "$" makes StrToInt read the digits as hex, so "45" becomes 0x45. Three digits or more
    // give a value over 255, which the cast cuts to its low byte.
    return std::uint8_t(platform::StrToInt(QLatin1Char('$') + decimalDigits));
}

bool AllSwitchedOff(const std::uint8_t* frame, std::initializer_list<AlarmRecord> records)
{
    for (const AlarmRecord record : records)
        if (frame[alarmRecordOffset(record)] != 0xFF)
            return false;
    return true;
}

void WriteSingleAlarmRecord(std::uint8_t* record, const QString& text, QChar decSep)
{
    storePlain(record, splitFixed4(text, decSep));
    // Bytes 3 to 6 of the record are zeroed.
    std::memset(record + 3, 0, 4);
}

void WriteSwitchedOffRecord(std::uint8_t* record) { std::memset(record, 0xFF, 7); }

QString SettingsText(const std::uint8_t* bytes, int count)
{
    QString text;
    // Stops at the first zero byte or after count bytes, whichever comes first.
    for (int i = 0; i < count && bytes[i] != 0; ++i)
        text += QChar(char16_t(bytes[i]));
    return text;
}

void WriteSettingsText(std::uint8_t* dest, const QString& text, int count)
{
    int written = 0;
    for (qsizetype i = 0; i < text.size() && written < count; ++i) {
        const QChar c = text[i];
        // A character beyond the 16-bit range is one character, one "?".
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        dest[written++] = c.unicode() <= 0xFF ? std::uint8_t(c.unicode()) : std::uint8_t('?');
    }
    // The rest of the field is zero-filled, so all count bytes are always written; an empty text
    // gives count zeros.
    std::memset(dest + written, 0, std::size_t(count - written));
}
