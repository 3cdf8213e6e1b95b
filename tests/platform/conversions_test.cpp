/*
 * Checks the platform's text conversions against exact inputs and results. StrToInt accepts
 * decimal and $-prefixed hexadecimal; StrToFixed4 turns decimal text into a count of
 * ten-thousandths, with a caller-chosen separator; Trim cuts control characters and spaces from
 * both ends. For each rejected text, the whole input must appear in the EConvertError message,
 * which errorOf catches.
 */
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include <gtest/gtest.h>
#include <optional>

using platform::EConvertError;

namespace {

// The message of the conversion error, or nullopt when the call returned.
template <typename Call>
std::optional<QString> errorOf(Call call)
{
    try {
        call();
    } catch (const EConvertError& e) {
        return e.message();
    }
    return std::nullopt;
}

} // namespace

TEST(StrToInt, ConvertsDecimalAndHexadecimal)
{
    // Hex takes up to eight significant digits as a 32-bit pattern, so $FFFFFFFF is -1. Leading
    // zeros beyond eight digits are allowed, so $000000012 is 0x12.
    const struct { const char* text; int value; } cases[] = {
        {"0", 0}, {"59", 59}, {"07", 7}, {"+12", 12}, {"-12", -12},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"$0", 0}, {"$59", 0x59}, {"$ff", 255}, {"$7FFFFFFF", 2147483647},
        {"$FFFFFFFF", -1}, {"$99999999", int(0x99999999u)}, {"$000000012", 0x12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::StrToInt(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(StrToInt, RejectsWithTheWholeTextInTheMessage)
{
    // Rejected forms include spaces at either end, a sign after $, the 0x prefix, a value one past
    // either 32-bit limit, and nine significant hex digits.
    const char* cases[] = {"", "$", "-", "+", " 5", "5 ", "1.5", "12a", "2147483648",
                           "-2147483649", "$123456789", "$G", "$-1", "0x10"};
    for (const char* text : cases) {
        const QString t = QString::fromLatin1(text);
        EXPECT_EQ(errorOf([&] { platform::StrToInt(t); }),
                  QStringLiteral("'%1' is not a valid integer value").arg(t))
            << text;
    }
}

TEST(StrToFixed4, ConvertsToTenThousandths)
{
    // The result counts ten-thousandths: 25.15 gives 251500, and 1E2 gives 100 × 10000 = 1000000.
    // Spaces at both ends are allowed around the number.
    const struct { const char* text; char sep; std::int64_t count; } cases[] = {
        {"25.15", '.', 251500},
        {"-3.999", '.', -39990},
        {"12.3456", '.', 123456},
        {"  +7  ", '.', 70000},
        {"1E2", '.', 1000000},
        {"1e-2", '.', 100},
        {"2.5E+1", '.', 250000},
        {".5", '.', 5000},
        {"5.", '.', 50000},
        {".", '.', 0},
        {"-.", '.', 0},
        {"1,05", ',', 10500},
        {"000.00010", '.', 1},
        // Ties at the fourth decimal go to the even neighbour.
        {"0.00005", '.', 0},
        {"0.00015", '.', 2},
        {"0.000051", '.', 1},
        {"-0.00005", '.', 0},
        {"-0.00015", '.', -2},
        {"0.00004999", '.', 0},
        {"1E-10", '.', 0},
        {"0.00000000000000000000000000006", '.', 0},
        {"922337203685477.5807", '.', INT64_MAX},
        {"-922337203685477.5808", '.', INT64_MIN},
        {"922337203685477.58074", '.', INT64_MAX},
        {"3000000000", '.', 30000000000000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::StrToFixed4(QString::fromLatin1(c.text), QLatin1Char(c.sep)), c.count)
            << c.text;
}

TEST(StrToFixed4, RejectsWithTheWholeTextInTheMessage)
{
    // With ties going to even, ...5807 followed by 5 rounds up to ...5808, past INT64_MAX. 1E15
    // needs 10^19 ten-thousandths, above about 9.22 × 10^18. Using the separator that was not
    // passed is rejected, and so is a tab, though spaces are accepted.
    const struct { const char* text; char sep; } cases[] = {
        {"", '.'}, {"   ", '.'}, {"-", '.'}, {"+", '.'}, {"5-", '.'}, {"--5", '.'},
        {"E5", '.'}, {"1E", '.'}, {"1E+", '.'}, {"1 2", '.'}, {"1.2.3", '.'},
        {"1.05", ','}, {"1,05", '.'}, {"0x10", '.'}, {"\t1", '.'},
        {"922337203685477.5808", '.'}, {"-922337203685477.5809", '.'},
        {"922337203685477.58075", '.'}, {"1E15", '.'}, {"1E99999999999", '.'},
    };
    for (const auto& c : cases) {
        const QString t = QString::fromLatin1(c.text);
        EXPECT_EQ(errorOf([&] { platform::StrToFixed4(t, QLatin1Char(c.sep)); }),
                  QStringLiteral("'%1' is not a valid floating point value").arg(t))
            << c.text;
    }
}

TEST(Trim, RemovesControlCharactersAndSpacesAtBothEnds)
{
    // Every character up to 0x20 is cut, while '!' (0x21) and the no-break space 0xA0 stay. Text
    // made only of spaces becomes empty.
    const struct { QString text; QString trimmed; } cases[] = {
        {QStringLiteral(" \t a b \r\n"), QStringLiteral("a b")},
        {QString(QChar(0)) + QStringLiteral("x") + QChar(0x1F), QStringLiteral("x")},
        {QStringLiteral("\x21x\x21"), QStringLiteral("!x!")},
        {QString(QChar(0xA0)) + QStringLiteral("x"), QString(QChar(0xA0)) + QStringLiteral("x")},
        {QStringLiteral("   "), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::Trim(c.text), c.trimmed) << c.text.toStdString();
}
