/*
 * Tests the conversions between decimal texts and three-byte signed values, which hold a sign
 * byte, a whole byte and a hundredths byte. The values are written plainly, as binary coded
 * decimal, or inside a seven-byte alarm record. The file also covers the Latin-1 settings text
 * fields. Each writer takes a text and a separator character, and failures are checked through the
 * message of the EConvertError they throw.
 */
#include "SignedDecimal.h"
#include "platform/Exceptions.h"
#include <gtest/gtest.h>
#include <array>
#include <optional>

using Bytes3 = std::array<std::uint8_t, 3>;
using Bytes7 = std::array<std::uint8_t, 7>;

namespace {

// Runs call and returns the EConvertError message, or nothing when call returns normally. Other
// exceptions pass through.
template <typename Call>
std::optional<QString> errorOf(Call call)
{
    try {
        call();
    } catch (const platform::EConvertError& e) {
        return e.message();
    }
    return std::nullopt;
}

const QChar dot = QLatin1Char('.');

} // namespace

TEST(SignedDecimal, DisplayText)
{
    // A nonzero byte 0 means minus, 0xFF as well as 0x01. Byte 1 is the whole part and byte 2 the
    // hundredths, printed with at least two digits: 0x32 is 50, and 0x96 prints as 150.
    const struct { Bytes3 bytes; char sep; const char* text; } cases[] = {
        {{0x00, 0x19, 0x05}, '.', "25.05"},
        {{0x01, 0x00, 0x32}, '.', "-0.50"},
        {{0x00, 0x00, 0x00}, '.', "0.00"},
        {{0xFF, 0x01, 0x02}, '.', "-1.02"},
        {{0x00, 0x01, 0x96}, '.', "1.150"},
        {{0x00, 0xFF, 0x63}, '.', "255.99"},
        {{0x00, 0x01, 0x05}, ',', "1,05"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SignedDecimalText(c.bytes.data(), QLatin1Char(c.sep)), QLatin1String(c.text)) << c.text;
}

// One text through the three writes: plain (calibration), single-alarm record
// (plain, whole part modulo 256, no integer error) and multiple-alarm BCD.
TEST(SignedDecimal, FromText)
{
    // Hundredths are cut, not rounded: -3.999 gives 0x63 (99), and 12.3456 gives 0x22 (34). The
    // plain whole byte keeps the value modulo 256, so 300 gives 0x2C and 99999999 gives 0xFF. BCD
    // keeps the last two digits, so 125 gives 0x25. A lone separator reads as zero.
    const struct { const char* text; Bytes3 plain; Bytes3 bcd; } cases[] = {
        {"25.15", {0x00, 0x19, 0x0F}, {0x00, 0x25, 0x15}},
        {"36.55", {0x00, 0x24, 0x37}, {0x00, 0x36, 0x55}},
        {"-3.999", {0x01, 0x03, 0x63}, {0x01, 0x03, 0x99}},
        {"300", {0x00, 0x2C, 0x00}, {0x00, 0x00, 0x00}},
        {"125", {0x00, 0x7D, 0x00}, {0x00, 0x25, 0x00}},
        {"1E2", {0x00, 0x64, 0x00}, {0x00, 0x00, 0x00}},
        {"0.005", {0x00, 0x00, 0x00}, {0x00, 0x00, 0x00}},
        {"-0.005", {0x01, 0x00, 0x00}, {0x01, 0x00, 0x00}},
        {"-0.00001", {0x00, 0x00, 0x00}, {0x00, 0x00, 0x00}},
        {"12.3456", {0x00, 0x0C, 0x22}, {0x00, 0x12, 0x34}},
        {"-12.5", {0x01, 0x0C, 0x32}, {0x01, 0x12, 0x50}},
        {"1.05", {0x00, 0x01, 0x05}, {0x00, 0x01, 0x05}},
        {"2.3", {0x00, 0x02, 0x1E}, {0x00, 0x02, 0x30}},
        {".", {0x00, 0x00, 0x00}, {0x00, 0x00, 0x00}},
        {"99999999", {0x00, 0xFF, 0x00}, {0x00, 0x99, 0x00}},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        Bytes3 plain{};
        WriteSignedDecimal(plain.data(), text, dot);
        EXPECT_EQ(plain, c.plain) << c.text;

        Bytes7 single;
        // Filled with 0xEE so that the expected zeros prove all seven bytes were written.
        single.fill(0xEE);
        WriteSingleAlarmRecord(single.data(), text, dot);
        EXPECT_EQ(single, (Bytes7{c.plain[0], c.plain[1], c.plain[2], 0, 0, 0, 0})) << c.text;

        Bytes3 bcd{};
        WriteSignedDecimalBcd(bcd.data(), text, dot);
        EXPECT_EQ(bcd, c.bcd) << c.text;
    }
}

TEST(SignedDecimal, CommaSeparator)
{
    const QChar comma = QLatin1Char(',');
    Bytes3 bytes{};
    // With a comma as the separator, a full stop no longer makes a number.
    WriteSignedDecimal(bytes.data(), QStringLiteral("1,05"), comma);
    EXPECT_EQ(bytes, (Bytes3{0x00, 0x01, 0x05}));
    WriteSignedDecimal(bytes.data(), QStringLiteral(","), comma);
    EXPECT_EQ(bytes, (Bytes3{0x00, 0x00, 0x00}));
    EXPECT_EQ(errorOf([&] { WriteSignedDecimal(bytes.data(), QStringLiteral("1.05"), comma); }),
              QStringLiteral("'1.05' is not a valid floating point value"));
}

TEST(SignedDecimal, LargeWholeParts)
{
    const QString threeThousandMillion = QStringLiteral("3000000000");
    Bytes3 plain = {0xEE, 0xEE, 0xEE};
    EXPECT_EQ(errorOf([&] { WriteSignedDecimal(plain.data(), threeThousandMillion, dot); }),
              QStringLiteral("'3000000000' is not a valid integer value"));
    // The failed write leaves the bytes untouched. 2147483647 is accepted and keeps its low byte
    // 0xFF.
    EXPECT_EQ(plain, (Bytes3{0xEE, 0xEE, 0xEE}));
    WriteSignedDecimal(plain.data(), QStringLiteral("2147483647"), dot);
    EXPECT_EQ(plain, (Bytes3{0x00, 0xFF, 0x00}));

    // 3000000000 is 0xB2D05E00: the single-alarm record keeps 0x00.
    Bytes7 single{};
    WriteSingleAlarmRecord(single.data(), QStringLiteral("-3000000001.25"), dot);
    // 3000000001 keeps its low byte 0x01 and .25 gives 0x19 in the record, with no error.
    EXPECT_EQ(single, (Bytes7{0x01, 0x01, 0x19, 0, 0, 0, 0}));

    // The BCD writer refuses this whole part, and its message is compared exactly as written.
    Bytes3 bcd{};
    EXPECT_EQ(errorOf([&] { WriteSignedDecimalBcd(bcd.data(), QStringLiteral("123456789.5"), dot); }),
              QStringLiteral("'$123456789' is not a valid integer value"));
}

TEST(SignedDecimal, TextsThatAreNoNumber)
{
    // Empty, a lone minus, a trailing minus, two separators and letters give the same
    // floating-point message from every writer.
    for (const char* text : {"", "-", "5-", "1.2.3", "abc"}) {
        const QString t = QString::fromLatin1(text);
        const QString message = QStringLiteral("'%1' is not a valid floating point value").arg(t);
        Bytes7 bytes{};
        EXPECT_EQ(errorOf([&] { WriteSignedDecimal(bytes.data(), t, dot); }), message) << text;
        EXPECT_EQ(errorOf([&] { WriteSingleAlarmRecord(bytes.data(), t, dot); }), message) << text;
        EXPECT_EQ(errorOf([&] { WriteSignedDecimalBcd(bytes.data(), t, dot); }), message) << text;
    }
}

TEST(SignedDecimal, BcdOfListTexts)
{
    // Bcd keeps the last two digits, so 125 gives 0x25. An empty text is refused.
    const struct { const char* text; std::uint8_t value; } cases[] = {
        {"0", 0x00}, {"7", 0x07}, {"45", 0x45}, {"59", 0x59}, {"125", 0x25},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Bcd(QLatin1String(c.text)), c.value) << c.text;
    EXPECT_EQ(errorOf([] { Bcd(QString()); }), QStringLiteral("'$' is not a valid integer value"));
}

TEST(SettingsText, OneBytePerCharacter)
{
    // Reading stops at the first zero byte or after n bytes, one Latin-1 character per byte, so
    // 0xE9 is é.
    const std::uint8_t serial[9] = {'A', 'B', 0xE9, 'D', 'E', 0, 'X', 'Y', 'Z'};
    EXPECT_EQ(SettingsText(serial, 9), QStringLiteral("AB\u00E9DE"));
    EXPECT_EQ(SettingsText(serial, 3), QStringLiteral("AB\u00E9"));
    const std::uint8_t full[3] = {'1', '2', '3'};
    EXPECT_EQ(SettingsText(full, 3), QStringLiteral("123"));

    struct Case { QString text; std::array<std::uint8_t, 6> bytes; };
    // Characters beyond Latin-1 become '?' (0x3F), and a character outside the basic plane counts
    // once. The field is zero-padded, and abcdefgh is cut to six bytes with no terminator.
    const Case cases[] = {
        {QStringLiteral("ab"), {0x61, 0x62, 0, 0, 0, 0}},
        {QStringLiteral("\u00FF\u20AC\r\n"), {0xFF, 0x3F, 0x0D, 0x0A, 0, 0}},
        {QStringLiteral("x\U0001F600y"), {0x78, 0x3F, 0x79, 0, 0, 0}},
        {QStringLiteral("abcdefgh"), {0x61, 0x62, 0x63, 0x64, 0x65, 0x66}},
    };
    for (const auto& c : cases) {
        std::array<std::uint8_t, 7> dest;
        dest.fill(0xEE);
        WriteSettingsText(dest.data(), c.text, 6);
        EXPECT_TRUE(std::equal(c.bytes.begin(), c.bytes.end(), dest.begin())) << c.text.toStdString();
        EXPECT_EQ(dest[6], 0xEE) << "wrote past the field: " << c.text.toStdString();
    }
}
