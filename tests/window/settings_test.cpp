// The settings block both ways, as both editions share it.
#include "support/LoggerSimulator.h"
#include "support/SettingsFixture.h"
#include "platform/Exceptions.h"
#include "platform/PortList.h"
#include <QTest>
#include <cstring>

namespace {

// The text build() returns when it converts a drop-down list that has no selection, whose text is
// empty; LogInterval, StartModes and SerialNumberAndClock compare against it.
const QString noSelection = QStringLiteral("'' is not a valid integer value");

// The state of every control that carries a setting, but the clock's lists.
QStringList controlState(const TParamter* window)
{
    // Each entry reads name=value, with " disabled" added for a disabled control, so two windows
    // of the same class can be compared as plain string lists.
    QStringList state;
    for (const QWidget* c : window->findChildren<QWidget*>()) {
        const QString name = c->objectName();
        // Unnamed widgets and the system-clock lists are skipped, so a difference in the clock
        // lists never fails a comparison.
        if (name.isEmpty() || name.startsWith(QLatin1String("cbbSystemTime")))
            continue;
        QString value;
        // Lists give their index rather than their text, so a list left without a selection shows
        // up as -1.
        if (const auto* list = qobject_cast<const DropDownList*>(c))
            value = QString::number(list->itemIndex());
        else if (const auto* edit = qobject_cast<const Edit*>(c))
            value = edit->text();
        else if (const auto* memo = qobject_cast<const Memo*>(c))
            value = memo->text();
        else if (const auto* box = qobject_cast<const CheckBox*>(c))
            value = box->checked() ? QStringLiteral("on") : QStringLiteral("off");
        else if (const auto* radio = qobject_cast<const RadioButton*>(c))
            value = radio->checked() ? QStringLiteral("on") : QStringLiteral("off");
        else if (qobject_cast<const Panel*>(c))
            value = c->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown");
        else
            continue;
        state << name + QLatin1Char('=') + value + (c->isEnabled() ? QString() : QStringLiteral(" disabled"));
    }
    return state;
}

} // namespace

using DeviceSettings = SettingsTest;
using AlarmSettings = SettingsTest;

// A block as the tool writes it: timing start, password on, Fahrenheit, a
// two-line trip text and a multiple alarm whose digits read the same in BCD.
const char* const writtenBlock =
    "52 44 5A 30 31 32 33 34 35  00 00 00 00  02 1E 14  00 00  11  02 19 0C 1F 17 3B 3B  00 01 00 01"
    "  01 03 1E  01  01 01 32  00 05 05  01 01  61 62 31 32 63 64  18 06 0F 0A 14 1E"
    "  54 72 69 70 20 37 0D 0A 42 6F 78 20 41 00*87"
    "  01  01 05 05 01 01 02 03  FF*7  00 09 00 00 00 00 09  00 08 01 01 02 00 00  FF*7"
    "  00 05 00 00 00 05 00  FF*7";

// Reads a full block into the window, checks the controls it drives, builds the block again and
// compares every byte from offset 4 to 207 except the clock bytes, then applies the written frame
// to a second window.
TEST_F(DeviceSettings, ABlockTheToolWroteReadsBackAndIsWrittenAgain)
{
    // 204 bytes go in from offset 4, the same span sent(4, 207) reads back: 207 - 4 + 1 = 204.
    put(4, writtenBlock);
    // build() writes this edit into offsets 4 to 12 (see SerialNumberAndClock), so it has to match
    // the block's first nine bytes for the comparison below to pass.
    w->edtSerialNumber->setText(QStringLiteral("RDZ012345")); // the receive handler's part
    receive();

    EXPECT_EQ(w->cbbLogIntervalH->text(), "2");
    EXPECT_EQ(w->cbbLogIntervalM->text(), "30");
    EXPECT_EQ(w->cbbLogIntervalS->text(), "20");
    EXPECT_EQ(w->cbbStopMode->itemIndex(), 2);
    EXPECT_EQ(w->cbbStartMode->itemIndex(), 2);
    // The date is checked as one joined string, so all three lists have to show the block's
    // values.
    EXPECT_EQ(w->cbbStartTimeY->text() + w->cbbStartTimeM->text() + w->cbbStartTimeD->text(), "20251231");
    // A timing start enables the start-time lists and disables the delay lists; StartModes shows
    // the reverse for a delayed start.
    EXPECT_TRUE(w->cbbStartTimeS->isEnabled());
    EXPECT_FALSE(w->cbbStartDelayH->isEnabled());
    EXPECT_EQ(w->cbbProbeMode->itemIndex(), 1);
    EXPECT_TRUE(w->rbF->checked());
    EXPECT_EQ(w->cbbTimeZone->text(), "UTC-03:30");
    EXPECT_EQ(w->cbbCycleSwitch->itemIndex(), 1);
    EXPECT_EQ(w->edtCalibrationTemp->text(), "-1.50");
    EXPECT_EQ(w->edtCalibrationHumidity->text(), "5.05");
    EXPECT_EQ(w->cbbTemporaryPDFStartup->itemIndex(), 1);
    EXPECT_EQ(w->cbbPasswordStartup->itemIndex(), 1);
    // The password start-up code, not the password text, decides whether the edit is enabled.
    EXPECT_TRUE(w->edtPassword->isEnabled());
    EXPECT_EQ(w->edtPassword->text(), "ab12cd");
    EXPECT_EQ(w->mmoTripInfo->text(), "Trip 7\r\nBox A");
    EXPECT_TRUE(w->rbMultipleAlarm->checked());
    EXPECT_EQ(w->edtTemperatureL1->text(), "-5.05");
    EXPECT_FALSE(w->chkTemperatureL2->checked());
    EXPECT_TRUE(w->chkTemperatureH2->checked());

    // An empty string means the build succeeded; on failure build() returns the text of the
    // conversion error.
    ASSERT_EQ(build(), QString());
    Bytes expected = hex(writtenBlock);
    // Indexes 48 to 53 of these byte vectors are offsets 52 to 57 of the frame (4 + 48 = 52), the
    // span SerialNumberAndClock shows the clock lists write.
    Bytes actual = sent(4, 207);
    // The clock bytes carry the PC's time, not the block's.
    std::fill(expected.begin() + 48, expected.begin() + 54, 0);
    std::fill(actual.begin() + 48, actual.begin() + 54, 0);
    EXPECT_EQ(actual, expected);

    // A fresh window that reads what was written ends in the same state.
    const QStringList first = controlState(w);
    TParamter second;
    second.show();
    // put and sent both use offsets 4 to 207, so the frame built by the first window can be read
    // by the second as a reply.
    std::memcpy(second.RecvBuf, w->SendBuf, sizeof second.RecvBuf);
    // As for the first window, the serial edit is filled by hand before the settings are applied.
    second.edtSerialNumber->setText(QStringLiteral("RDZ012345"));
    // Both apply steps are called directly, with no receive path, so only the block decides the
    // second window's state.
    second.ApplyDeviceSettings();
    second.ApplyAlarmSettings();
    EXPECT_EQ(controlState(&second), first);
    // Sets Paramter to the fixture's window again once the second window has been used.
    Paramter = w;
}

// Each case starts from index 43, UTC+09:30. A code that matches no list entry leaves that
// selection, and the build then writes 00 09 1E. 80 00 1E shows as UTC-00:30 but goes back out as
// 01 00 1E, so a read and write does not always return the same bytes.
TEST_F(DeviceSettings, TimeZone)
{
    const struct { const char* bytes; const char* shown; const char* written; } cases[] = {
        {"00 08 00", "UTC+08:00", "00 08 00"},
        {"01 03 1E", "UTC-03:30", "01 03 1E"},
        {"00 05 1E", "UTC+05:30", "00 05 1E"},
        {"00 00 00", "UTC+00:00", "00 00 00"},
        {"01 0C 00", "UTC-12:00", "01 0C 00"},
        {"00 0E 00", "UTC+14:00", "00 0E 00"},
        {"80 00 1E", "UTC-00:30", "01 00 1E"},
        // Not in the list: the selection stays.
        {"01 00 00", "UTC+09:30", "00 09 1E"},
        {"00 05 2D", "UTC+09:30", "00 09 1E"},
        {"00 64 00", "UTC+09:30", "00 09 1E"},
    };
    for (const auto& c : cases) {
        w->cbbTimeZone->setItemIndex(43); // UTC+09:30
        // The time zone takes offsets 34 to 36; only those bytes are compared after the build.
        put(34, c.bytes);
        receive();
        EXPECT_EQ(w->cbbTimeZone->text(), QLatin1String(c.shown)) << c.bytes;
        ASSERT_EQ(build(), QString());
        EXPECT_EQ(sent(34, 36), hex(c.written)) << c.bytes;
    }
}

// Values the lists hold round-trip. 00 00 23 shows 0/0/30 and is written back as 00 00 1E. 00 3D
// 00, 18 00 00 and 00 00 3C each leave one list with no text, and the build then fails with
// noSelection.
TEST_F(DeviceSettings, LogInterval)
{
    const struct { const char* bytes; const char* shown; const char* written; const char* error; } cases[] = {
        {"17 3C 32", "23/60/50", "17 3C 32", ""},
        {"00 00 23", "0/0/30", "00 00 1E", ""},
        {"00 3D 00", "0//0", "", "''"},
        {"18 00 00", "/0/0", "", "''"},
        {"00 00 3C", "0/0/", "", "''"},
    };
    for (const auto& c : cases) {
        put(17, c.bytes);
        receive();
        EXPECT_EQ(w->cbbLogIntervalH->text() + '/' + w->cbbLogIntervalM->text() + '/' + w->cbbLogIntervalS->text(),
                  QLatin1String(c.shown)) << c.bytes;
        // Any non-empty error marks a failing case; its text is not compared beyond that.
        if (*c.error) {
            EXPECT_EQ(build(), noSelection) << c.bytes;
        } else {
            ASSERT_EQ(build(), QString()) << c.bytes;
            EXPECT_EQ(sent(17, 19), hex(c.written)) << c.bytes;
        }
    }
}

TEST_F(DeviceSettings, StartModes)
{
    // Timing start with a leap day, 2024-02-29 13:45:30, read and written back unchanged.
    put(23, "02 18 02 1D 0D 2D 1E");
    receive();
    EXPECT_EQ(w->cbbStartMode->text(), "Timing");
    EXPECT_EQ(QStringList({w->cbbStartTimeY->text(), w->cbbStartTimeM->text(), w->cbbStartTimeD->text(),
                           w->cbbStartTimeH->text(), w->cbbStartTimeN->text(), w->cbbStartTimeS->text()}),
              QStringList({"2024", "2", "29", "13", "45", "30"}));
    EXPECT_TRUE(w->cbbStartTimeY->isEnabled());
    EXPECT_FALSE(w->cbbStartDelayH->isEnabled());
    ASSERT_EQ(build(), QString());
    EXPECT_EQ(sent(23, 29), hex("02 18 02 1D 0D 2D 1E"));

    put(23, "01 00 00 00 02 0F 00");
    // A delayed start swaps the enabled lists: the delay lists are enabled and the start-time
    // lists are disabled.
    receive();
    EXPECT_EQ(w->cbbStartMode->text(), "Delayed");
    EXPECT_EQ(w->cbbStartDelayH->text() + ':' + w->cbbStartDelayM->text(), "2:15");
    EXPECT_TRUE(w->cbbStartDelayM->isEnabled());
    EXPECT_FALSE(w->cbbStartTimeY->isEnabled());
    ASSERT_EQ(build(), QString());
    // Bytes 24 to 26 and 29 keep what the timing save wrote.
    EXPECT_EQ(sent(23, 29), hex("01 18 02 1D 02 0F 1E"));

    // A year the list lacks fails a timing save only.
    put(23, "02 11 01 01 00 00 00");
    receive();
    EXPECT_EQ(w->cbbStartTimeY->itemIndex(), -1);
    EXPECT_EQ(build(), noSelection);
    // The failed build has already written the mode byte while the year byte still holds the
    // previous build's 18.
    EXPECT_EQ(sent(23, 24), hex("02 18")); // byte 23 goes out before the year fails
    // Once the mode is index 0 the year list is not converted, so the build passes; byte 23
    // becomes 00 and offsets 24 to 29 keep the earlier bytes.
    w->cbbStartMode->setItemIndex(0);
    ASSERT_EQ(build(), QString());
    EXPECT_EQ(sent(23, 29), hex("00 18 02 1D 02 0F 1E"));
}

// The first receive sets known codes at every covered offset and the state is recorded. The second
// receive puts codes that match no option there and must leave every control as it was.
TEST_F(DeviceSettings, UnknownCodesLeaveTheControlsAsTheyWere)
{
    // Stop mode, start mode, probe, unit, cycle switch, PDF and password start-up.
    put(22, "10 01 00 00 00 03 04");
    put(31, "01 00 01");
    put(37, "01");
    put(44, "01 01 41 42 43 44 45 46");
    receive();
    const QStringList before = controlState(w);
    // Confirms the first receive changed the unit, so an unchanged state after the second receive
    // is not just the window's default.
    ASSERT_TRUE(w->rbF->checked());

    put(22, "02 03");
    put(31, "02 00 02");
    put(37, "02");
    put(44, "02 02");
    receive();
    EXPECT_EQ(controlState(w), before);
}

TEST_F(DeviceSettings, UnitRunsTheRadioHandlerOnlyOnAChange)
{
    // rbClick hides the single panel while "No Alarm" is checked.
    w->pnlSingleAlarm->setVisible(true);
    // The fixture's reply carries unit 0, and rbC is checked, so applying it changes no radio
    // button.
    std::memcpy(w->RecvBuf, reply, sizeof reply);
    w->ApplyDeviceSettings(); // unit 0 while rbC is checked: nothing runs
    EXPECT_FALSE(w->pnlSingleAlarm->isHidden());

    // Unit 1 selects rbF. Because the radio changes, its click handler runs and hides
    // pnlSingleAlarm, since "No Alarm" is still checked.
    w->RecvBuf[33] = 1;
    w->ApplyDeviceSettings();
    EXPECT_TRUE(w->rbF->checked());
    EXPECT_FALSE(w->rbC->checked());
    EXPECT_TRUE(w->pnlSingleAlarm->isHidden());
}

TEST_F(DeviceSettings, Password)
{
    // The text stops at the first zero byte, so 61 62 63 00 65 66 shows as "abc" and the bytes
    // after the zero are ignored.
    put(45, "01 61 62 63 00 65 66");
    receive();
    EXPECT_TRUE(w->edtPassword->isEnabled());
    EXPECT_EQ(w->edtPassword->text(), "abc");

    w->edtPassword->setText(QStringLiteral("123456"));
    ASSERT_EQ(build(), QString());
    EXPECT_EQ(sent(45, 51), hex("01 31 32 33 34 35 36"));

    // A 00 flag disables the edit but keeps its text, and the build still writes that text after
    // the 00 flag.
    put(45, "00 00 00 00 00 00 00");
    receive();
    EXPECT_FALSE(w->edtPassword->isEnabled());
    EXPECT_EQ(w->edtPassword->text(), "123456");
    ASSERT_EQ(build(), QString());
    EXPECT_EQ(sent(45, 51), hex("00 31 32 33 34 35 36"));
}

// The trip text takes the 100 bytes from 58 to 157 and is padded with zeros. Each character
// becomes one byte: é stays E9, the euro sign becomes 3F, and text past 100 characters is cut off.
// Byte 158 must keep the guard value 0x77.
TEST_F(DeviceSettings, TripInformation)
{
    // 50 + 50 = 100 characters, one byte each, so this text fills the field exactly with no room
    // for a terminating zero.
    const QString hundred = QString(50, QLatin1Char('x')) + QString(50, QChar(0xE9));
    const struct { QString text; const char* bytes; } cases[] = {
        {QStringLiteral("ab\r\ncd"), "61 62 0D 0A 63 64 00*94"},
        {QString(), "00*100"},
        {hundred, "78*50 E9*50"},
        {QStringLiteral("\u20AC1"), "3F 31 00*98"},
        {hundred + QStringLiteral("yz"), "78*50 E9*50"},
    };
    for (const auto& c : cases) {
        w->mmoTripInfo->setText(c.text);
        w->SendBuf[158] = 0x77;
        w->BuildDeviceSettings();
        EXPECT_EQ(sent(58, 157), hex(c.bytes)) << c.text.toStdString();
        EXPECT_EQ(w->SendBuf[158], 0x77) << "wrote past the trip information";
    }

    // 100 bytes with no zero still read as 100 characters, so reading stops at the end of the
    // field.
    put(58, "41*100");
    receive();
    EXPECT_EQ(w->mmoTripInfo->text(), QString(100, QLatin1Char('A')));
    // A leading zero byte gives empty text, whatever follows it.
    put(58, "00 42 43");
    receive();
    EXPECT_EQ(w->mmoTripInfo->text(), QString());
}

// The nine characters go to offsets 4 to 12. The clock lists write offsets 52 to 57, where day
// index 14 becomes 0F and hour index 10 becomes 0A.
TEST_F(DeviceSettings, SerialNumberAndClock)
{
    w->edtSerialNumber->setText(QStringLiteral("AB1234567"));
    w->cbbSystemTimeY->setItemIndex(6);
    w->cbbSystemTimeM->setItemIndex(5);
    w->cbbSystemTimeD->setItemIndex(14);
    w->cbbSystemTimeH->setItemIndex(10);
    w->cbbSystemTimeN->setItemIndex(20);
    w->cbbSystemTimeS->setItemIndex(30);
    ASSERT_EQ(build(), QString());
    EXPECT_EQ(sent(4, 12), hex("41 42 31 32 33 34 35 36 37"));
    EXPECT_EQ(sent(52, 57), hex("18 06 0F 0A 14 1E"));

    // The clock lists are converted on every build, so a year list with no selection fails it.
    w->cbbSystemTimeY->setItemIndex(-1);
    EXPECT_EQ(build(), noSelection);
}

// 00 01 05 shows 1.05 and 01 00 32 shows -0.50, and both are written back unchanged.
TEST_F(DeviceSettings, Calibration)
{
    put(38, "00 01 05 01 00 32");
    receive();
    EXPECT_EQ(w->edtCalibrationTemp->text(), "1.05");
    EXPECT_EQ(w->edtCalibrationHumidity->text(), "-0.50");
    ASSERT_EQ(build(), QString());
    EXPECT_EQ(sent(38, 43), hex("00 01 05 01 00 32"));

    // 300 is written as 00 2C 00: 0x2C is 44, which is 300 - 256, so the whole part keeps only its
    // low byte. 1.5 is written as 00 01 32.
    w->edtCalibrationTemp->setText(QStringLiteral("300"));
    w->edtCalibrationHumidity->setText(QStringLiteral("1.5"));
    ASSERT_EQ(build(), QString());
    EXPECT_EQ(sent(38, 43), hex("00 2C 00 00 01 32"));

    // The failing field ends the build; what came before it stays written.
    w->edtCalibrationTemp->setText(QStringLiteral("-2.25"));
    w->edtCalibrationHumidity->setText(QStringLiteral("3000000000"));
    w->cbbTemporaryPDFStartup->setItemIndex(1);
    EXPECT_EQ(build(), QStringLiteral("'3000000000' is not a valid integer value"));
    EXPECT_EQ(sent(38, 44), hex("01 02 19 00 01 32 00"));

    w->edtCalibrationHumidity->setText(QStringLiteral("1-"));
    EXPECT_EQ(build(), QStringLiteral("'1-' is not a valid floating point value"));
}

TEST_F(DeviceSettings, CommaLocale)
{
    // The window's decimal separator is used both to show and to parse values: 1,05 is shown, a
    // lone comma converts to zero, and a point then fails.
    w->DecSep = QLatin1Char(',');
    put(38, "00 01 05");
    receive();
    EXPECT_EQ(w->edtCalibrationTemp->text(), "1,05");
    w->edtCalibrationHumidity->setText(QStringLiteral(","));
    ASSERT_EQ(build(), QString());
    EXPECT_EQ(sent(38, 43), hex("00 01 05 00 00 00"));

    w->edtCalibrationTemp->setText(QStringLiteral("1.05"));
    EXPECT_EQ(build(), QStringLiteral("'1.05' is not a valid floating point value"));
}

// Flag 0 selects no alarm and hides both panels whatever the records hold. Edits are not cleared,
// so the earlier H2 text stays.
TEST_F(AlarmSettings, FlagZeroReadsNoRecord)
{
    w->edtTemperatureH2->setText(QStringLiteral("7.00"));
    w->rbSingleAlarm->setChecked(true);
    put(158, "00  01 05 05 01 01 02 03  00 01 00 00 00 00 00  FF*35");
    receive();
    EXPECT_TRUE(w->rbNoAlarm->checked());
    EXPECT_TRUE(w->pnlSingleAlarm->isHidden());
    EXPECT_TRUE(w->pnlMultipleAlarm->isHidden());
    EXPECT_EQ(w->edtTemperatureL1->text(), QString());
    EXPECT_EQ(w->edtTemperatureH2->text(), "7.00");
    EXPECT_TRUE(w->chkTemperatureH3->checked());
}

// Flags 01 and 80 both read as a multiple alarm. An FF record switches its row off and disables it
// without clearing its text, while a record that is present switches its row on.
TEST_F(AlarmSettings, MultipleAlarmRows)
{
    w->edtTemperatureL2->setText(QStringLiteral("earlier"));
    w->chkTemperatureH2->setChecked(false); // the record switches it on again
    for (const char* flag : {"01", "80"}) {
        // L2 off, H2 on with a delay of 24 hours, which the hours list lacks.
        put(158, flag);
        put(159, "00 14 00 00 00 00 00  FF*7  00 1E 00 01 00 00 00  01 02 03 04 18 3B 3B");
        put(187, "00 28 00 00 00 00 00  00 05 00 00 00 00 00  00 50 00 00 00 00 00");
        receive();
        EXPECT_TRUE(w->rbMultipleAlarm->checked()) << flag;
        EXPECT_FALSE(w->chkTemperatureL2->checked());
        EXPECT_FALSE(w->edtTemperatureL2->isEnabled());
        EXPECT_FALSE(w->cbbTemperatureL2S->isEnabled());
        EXPECT_EQ(w->edtTemperatureL2->text(), "earlier");
        EXPECT_TRUE(w->chkTemperatureH2->checked());
        EXPECT_TRUE(w->edtTemperatureH2->isEnabled());
        EXPECT_EQ(w->edtTemperatureH2->text(), "-2.03");
        EXPECT_EQ(w->cbbTemperatureH2->text(), "Cumulative");
        // 24 hours matches no entry in the hours list, so that list has no selection.
        EXPECT_EQ(w->cbbTemperatureH2H->itemIndex(), -1);
        EXPECT_EQ(w->cbbTemperatureH2M->text() + ':' + w->cbbTemperatureH2S->text(), "59:59");
        EXPECT_EQ(w->cbbTemperatureH1->text(), "Cumulative");
        EXPECT_EQ(w->edtHumidityH1->text(), "80.00");
        // The hours list without a selection fails the save of that row.
        EXPECT_EQ(build(), QStringLiteral("'$' is not a valid integer value"));
    }
}

// Each multiple-alarm reply toggles the multiple panel rather than setting it, so a second
// identical reply hides it again while the radio stays checked.
TEST_F(AlarmSettings, TwoMultipleRepliesInARowToggleThePanelsFlag)
{
    put(158, "01  00*7  00*7  00*7  00*7  00*7  00*7  00*7");
    receive();
    EXPECT_FALSE(w->pnlMultipleAlarm->isHidden());
    receive();
    EXPECT_TRUE(w->pnlMultipleAlarm->isHidden());
    EXPECT_TRUE(w->rbMultipleAlarm->checked());
    EXPECT_TRUE(w->pnlSingleAlarm->isHidden());
}

// Multiple-alarm records are written in BCD as sign, whole, fraction, mode and hours, minutes,
// seconds. -12.5 becomes 01 12 50, and 1:30:45 becomes 01 30 45. Only the last two whole digits
// are kept: 125 gives 25 and 300 gives 00. 0.005 gives all zeros, and an unchecked row gives FF*7.
TEST_F(AlarmSettings, MultipleAlarmWriteInBcd)
{
    put(158, "01  00*7  00*7  00*7  00*7  00*7  00*7  00*7");
    receive();
    ASSERT_TRUE(w->rbMultipleAlarm->checked());
    const auto fill = [](Edit* edit, DropDownList* mode, DropDownList* h, DropDownList* m, DropDownList* s,
                         const char* limit, int cumulative, int hours, int minutes, int seconds) {
        edit->setText(QLatin1String(limit));
        mode->setItemIndex(cumulative);
        h->setItemIndex(hours);
        m->setItemIndex(minutes);
        s->setItemIndex(seconds);
    };
    fill(w->edtTemperatureL1, w->cbbTemperatureL1, w->cbbTemperatureL1H, w->cbbTemperatureL1M,
         w->cbbTemperatureL1S, "-12.5", 1, 1, 30, 45);
    fill(w->edtTemperatureL2, w->cbbTemperatureL2, w->cbbTemperatureL2H, w->cbbTemperatureL2M,
         w->cbbTemperatureL2S, "125", 0, 23, 59, 0);
    fill(w->edtTemperatureH1, w->cbbTemperatureH1, w->cbbTemperatureH1H, w->cbbTemperatureH1M,
         w->cbbTemperatureH1S, "300", 0, 0, 0, 7);
    w->chkTemperatureH2->setChecked(false);
    w->edtTemperatureH2->setText(QString()); // an unchecked row is not converted
    fill(w->edtTemperatureH3, w->cbbTemperatureH3, w->cbbTemperatureH3H, w->cbbTemperatureH3M,
         w->cbbTemperatureH3S, "36.55", 1, 12, 0, 0);
    fill(w->edtHumidityL1, w->cbbHumidityL1, w->cbbHumidityL1H, w->cbbHumidityL1M,
         w->cbbHumidityL1S, "0.005", 0, 0, 0, 0);
    w->chkHumidityH1->setChecked(false);

    ASSERT_EQ(build(), QString());
    EXPECT_EQ(sent(158, 207), hex("01  01 12 50 01 01 30 45  00 25 00 00 23 59 00  00 00 00 00 00 00 07"
                                  "  FF*7  00 36 55 01 12 00 00  00 00 00 00 00 00 00  FF*7"));

    w->edtTemperatureL1->setText(QStringLiteral("123456789"));
    // The message quotes the value with a leading $, and a nine-digit whole part fails the
    // conversion.
    EXPECT_EQ(build(), QStringLiteral("'$123456789' is not a valid integer value"));
}

// Single-alarm records are written in plain binary, not BCD: -12.5 becomes 01 0C 32, where the
// multiple alarm would write 01 12 50. -0.00001 becomes all zeros, 1E2 becomes 64, and 3000000000
// also becomes all zeros.
TEST_F(AlarmSettings, SingleAlarmTemperatureLimits)
{
    // The temperature records of a single alarm are the same in both editions.
    for (const char* name : {"edtSingleHumidityL1", "edtSingleHumidityH1"})
        if (Edit* edit = singleEdit(name))
            edit->setText(QStringLiteral("0"));
    // Only L1 at offsets 159 to 165 and H1 at 173 to 179 are written. The records between and
    // after them up to 193 are FF.
    w->rbSingleAlarm->setChecked(true);
    const struct { const char* low; const char* high; const char* l1; const char* h1; } cases[] = {
        {"-12.5", "125", "01 0C 32 00 00 00 00", "00 7D 00 00 00 00 00"},
        {"-0.00001", "300", "00 00 00 00 00 00 00", "00 2C 00 00 00 00 00"},
        {"1E2", "3000000000", "00 64 00 00 00 00 00", "00 00 00 00 00 00 00"},
    };
    for (const auto& c : cases) {
        w->edtSingleL1->setText(QLatin1String(c.low));
        w->edtSingleH1->setText(QLatin1String(c.high));
        ASSERT_EQ(build(), QString()) << c.low;
        EXPECT_EQ(w->SendBuf[158], 0x01);
        EXPECT_EQ(sent(159, 165), hex(c.l1)) << c.low;
        EXPECT_EQ(sent(173, 179), hex(c.h1)) << c.high;
        EXPECT_EQ(sent(166, 172), hex("FF*7"));
        EXPECT_EQ(sent(180, 193), hex("FF*14"));
    }
}

// With no alarm the 50 bytes from 158 to 207 are all zero, and the build needs no alarm control to
// be filled in.
TEST_F(AlarmSettings, NoAlarmAsTheFirstSaveSendsZeroRecords)
{
    ASSERT_TRUE(w->rbNoAlarm->checked());
    ASSERT_EQ(build(), QString());
    EXPECT_EQ(sent(158, 207), hex("00*50"));
}

// Through the real serial component, with a logger on a pseudo-terminal.
class SettingsOverTheLink : public SettingsTest {
protected:
    // The simulated logger answers with writtenBlock, and the port list holds only its port, so
    // the search's first probe finds it.
    void SetUp() override
    {
        SettingsTest::SetUp();
        const Bytes block = hex(writtenBlock);
        logger.settings = QByteArray(reinterpret_cast<const char*>(block.data()), int(block.size()));
        platform::setSerialPortNamesSource(
            [this] { return std::optional<QStringList>(QStringList{logger.portName()}); });
    }

    void TearDown() override
    {
        platform::setSerialPortNamesSource({});
        // A port still open after a test is closed before the fixture's own teardown.
        if (w->Comm->PortHandle() != 0)
            w->Comm->ClosePort();
        SettingsTest::TearDown();
    }

    // A Read click and, for the first read, the search's first tick at once.
    void read()
    {
        boxes.boxes.clear();
        platform::dispatch([this] { w->imgReadClick(w->imgRead); });
        // If Read started a search, the timer is restarted and ticked by hand so the probe goes
        // out at once; for a logger already found, Read sends directly and the timer stays off.
        if (w->tmrRead->enabled()) {
            w->tmrRead->setEnabled(false);
            w->tmrRead->setEnabled(true);
            w->tmrReadTimer(w->tmrRead);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.boxes.isEmpty(); }, 3000)) << "no answer to Read";
        EXPECT_EQ(boxes.texts(), QStringList{"Read Success"});
    }

    LoggerSimulator logger;
};

// A full read over the link shows the block's values, including the serial number that comes from
// the reply.
TEST_F(SettingsOverTheLink, ReadShowsTheLoggersSettings)
{
    read();
    EXPECT_EQ(w->edtSerialNumber->text(), "RDZ012345");
    EXPECT_EQ(w->cbbTimeZone->text(), "UTC-03:30");
    EXPECT_EQ(w->cbbStartMode->text(), "Timing");
    EXPECT_EQ(w->edtPassword->text(), "ab12cd");
    EXPECT_EQ(w->mmoTripInfo->text(), "Trip 7\r\nBox A");
    EXPECT_TRUE(w->rbMultipleAlarm->checked());
    EXPECT_EQ(w->edtTemperatureH2->text(), "8.01");
    EXPECT_EQ(w->cbbTemperatureH2->text(), "Cumulative");
}

TEST_F(SettingsOverTheLink, SaveSendsTheWindowsSettings)
{
    read();
    w->cbbTimeZone->setItemIndex(40); // UTC+08:00
    w->mmoTripInfo->setText(QStringLiteral("Trip 8"));
    const int clock[] = {6, 5, 14, 18, 20, 30}; // 2024-06-15 18:20:30
    DropDownList* lists[] = {w->cbbSystemTimeY, w->cbbSystemTimeM, w->cbbSystemTimeD,
                             w->cbbSystemTimeH, w->cbbSystemTimeN, w->cbbSystemTimeS};
    for (int i = 0; i < 6; ++i)
        lists[i]->setItemIndex(clock[i]);

    boxes.boxes.clear();
    // frames[0] is the read request, so the save's frame is the second one the logger receives.
    platform::dispatch([this] { w->imgSaveClick(w->imgSave); });
    ASSERT_TRUE(logger.waitForFrames(2));
    // The same frame in both editions.
    const Bytes expected = hex(
        "AA 55 95 CC  52 44 5A 30 31 32 33 34 35  00 00 00 00  02 1E 14  00 00  11"
        "  02 19 0C 1F 17 3B 3B  00 01 00 01  00 08 00  01  01 01 32  00 05 05  01 01"
        "  61 62 31 32 63 64  18 06 0F 12 14 1E  54 72 69 70 20 38 00*94"
        "  01  01 05 05 01 01 02 03  FF*7  00 09 00 00 00 00 09  00 08 01 01 02 00 00  FF*7"
        "  00 05 00 00 00 05 00  FF*7  5E AA");
    const QByteArray& frame = logger.frames[1];
    EXPECT_EQ(Bytes(frame.begin(), frame.end()), expected);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.boxes.isEmpty(); }, 3000));
    EXPECT_EQ(boxes.texts(), QStringList{"Save Success"});
}
