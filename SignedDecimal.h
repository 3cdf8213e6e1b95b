#pragma once
// How values sit in the settings' bytes: the three-byte number (sign, whole
// part, hundredths) of the calibration offsets and the alarm limits, the alarm
// records, and texts of one byte per character.
#include <QChar>
#include <QString>
#include <cstdint>
#include <initializer_list>

// Display text: "-" for a non-zero sign byte, the whole part, the separator and
// the hundredths in at least two digits.
QString SignedDecimalText(const std::uint8_t* bytes, QChar decSep);

// Sign byte, whole part (modulo 256) and hundredths of an edit's text.
// Throws EConvertError for a text that is no number, and for a whole part above
// 2147483647 ("'<digits>' is not a valid integer value").
void WriteSignedDecimal(std::uint8_t* bytes, const QString& text, QChar decSep);

// As WriteSignedDecimal, with the whole part and hundredths in BCD; a whole
// part of more than eight digits fails as "$" and its digits.
void WriteSignedDecimalBcd(std::uint8_t* bytes, const QString& text, QChar decSep);

// The decimal digits of a list's text read as hexadecimal, low 8 bits:
// "59" gives 0x59; an empty text fails with "'$' is not a valid integer value".
std::uint8_t Bcd(const QString& decimalDigits);

// The alarm block: seven records of seven bytes after the alarm flag.
enum AlarmRecord { TemperatureL1, TemperatureL2, TemperatureH1, TemperatureH2,
                   TemperatureH3, HumidityL1, HumidityH1 };
constexpr int alarmRecordOffset(int record) { return 159 + 7 * record; }

// Whether each of the records of a frame has the sign byte 0xFF (switched off).
bool AllSwitchedOff(const std::uint8_t* frame, std::initializer_list<AlarmRecord> records);

// A record of the single-alarm write: the limit as WriteSignedDecimal writes it
// but with any whole part modulo 256 and no integer error; mode "Single", no delay.
void WriteSingleAlarmRecord(std::uint8_t* record, const QString& text, QChar decSep);
// A switched-off record: seven 0xFF bytes.
void WriteSwitchedOffRecord(std::uint8_t* record);

// The characters of up to count bytes, Latin-1, up to the first 0 byte.
QString SettingsText(const std::uint8_t* bytes, int count);

// The text into count bytes, one per character (Latin-1, "?" for any other
// character), cut at count, the rest filled with 0.
void WriteSettingsText(std::uint8_t* dest, const QString& text, int count);
