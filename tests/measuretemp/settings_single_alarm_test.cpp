// The single alarm of the temperature edition: two temperature limits.
#include "support/SettingsFixture.h"
#include "platform/Exceptions.h"
#include <cstring>

namespace {

class SingleAlarm : public SettingsTest {
protected:
    // Checks the single alarm before filling its edits, so that each build saves the single-alarm
    // layout.
    void setLimits(const char* l1, const char* h1)
    {
        w->rbSingleAlarm->setChecked(true);
        w->edtSingleL1->setText(QLatin1String(l1));
        w->edtSingleH1->setText(QLatin1String(h1));
    }
};

} // namespace

TEST_F(SingleAlarm, HasNoHumidityLimits)
{
    EXPECT_EQ(singleEdit("edtSingleHumidityL1"), nullptr);
    EXPECT_EQ(singleEdit("edtSingleHumidityH1"), nullptr);
}

TEST_F(SingleAlarm, WritesTwoLimitsAndFiveSwitchedOffRecords)
{
    // The 50 bytes from offset 158 are the alarm byte, then seven-byte records: a sign byte, the
    // whole part, the hundredths, and four zero bytes. Here -5.5 is 01 05 32 and 30 is 00 1E 00;
    // the five records of FF are switched off.
    setLimits("-5.5", "30");
    ASSERT_EQ(build(), QString());
    EXPECT_EQ(sent(158, 207), hex("01  01 05 32 00 00 00 00  FF*7  00 1E 00 00 00 00 00  FF*28"));

    // Choosing no alarm clears only the first byte; the limits are still written.
    w->rbNoAlarm->setChecked(true);
    ASSERT_EQ(build(), QString());
    EXPECT_EQ(sent(158, 207), hex("00  01 05 32 00 00 00 00  FF*7  00 1E 00 00 00 00 00  FF*28"));
}

TEST_F(SingleAlarm, WholePartsKeepTheirLowEightBits)
{
    const struct { const char* high; const char* bytes; } cases[] = {
        {"300", "00 2C 00"},
        {"1234567890", "00 D2 00"},   // 0x499602D2
        {"98765432101.5", "00 25 32"}, // 0x16FEE0E525
    };
    // The high limit is the third record, at bytes 173 to 175. A positive sign stays 00, the whole
    // part keeps only its low byte, and .5 becomes 0x32 hundredths.
    for (const auto& c : cases) {
        setLimits("0", c.high);
        ASSERT_EQ(build(), QString()) << c.high;
        EXPECT_EQ(sent(173, 175), hex(c.bytes)) << c.high;
    }
}

TEST_F(SingleAlarm, ALimitThatIsNoNumberEndsTheSave)
{
    setLimits("1", "2");
    ASSERT_EQ(build(), QString());
    // The bad low limit stops the save before its record is written, so the bytes of the previous
    // build (01 00 01 00 00 at 158 to 162) remain.
    setLimits("5-", "20");
    EXPECT_EQ(build(), QStringLiteral("'5-' is not a valid floating point value"));
    EXPECT_EQ(sent(158, 162), hex("01 00 01 00 00"));

    // Fields are written in order: the low limit 7 is saved, then the bad high limit stops the
    // save, and its record keeps the 2 from the first build.
    setLimits("7", "5-");
    EXPECT_EQ(build(), QStringLiteral("'5-' is not a valid floating point value"));
    EXPECT_EQ(sent(158, 175), hex("01  00 07 00 00 00 00 00  FF*7  00 02 00"));
}

TEST_F(SingleAlarm, AHumiditySingleAlarmOfTheOtherEditionIsMultipleHere)
{
    w->edtSingleL1->setText(QStringLiteral("a"));
    w->edtSingleH1->setText(QStringLiteral("b"));
    // Humidity records that are switched on, after the temperature records, make the frame a
    // multiple alarm, so the single-alarm edits keep their text.
    put(158, "01  01 05 00 00 00 00 00  FF*7  00 1E 00 00 00 00 00  FF*14"
             "  00 14 00 00 00 00 00  00 50 00 00 00 00 00");
    receive();
    EXPECT_TRUE(w->rbMultipleAlarm->checked());
    EXPECT_TRUE(w->pnlSingleAlarm->isHidden());
    EXPECT_FALSE(w->chkTemperatureL2->checked());
    EXPECT_TRUE(w->chkHumidityL1->checked());
    EXPECT_TRUE(w->chkHumidityH1->checked());
    EXPECT_EQ(w->edtTemperatureL1->text(), "-5.00");
    EXPECT_EQ(w->edtHumidityL1->text(), "20.00");
    EXPECT_EQ(w->edtHumidityH1->text(), "80.00");
    EXPECT_EQ(w->edtSingleL1->text(), "a");
    EXPECT_EQ(w->edtSingleH1->text(), "b");
}

TEST_F(SingleAlarm, ReadsTwoLimitsWhenFiveRecordsAreOff)
{
    w->edtTemperatureL1->setText(QStringLiteral("kept"));
    // Bytes after the hundredths do not change a limit, and the multiple-alarm edits are left
    // alone.
    put(158, "01  01 05 32 01 17 3B 3B  FF*7  00 1E 00 01 02 03 04  FF*28");
    receive();
    EXPECT_TRUE(w->rbSingleAlarm->checked());
    EXPECT_FALSE(w->pnlSingleAlarm->isHidden());
    EXPECT_TRUE(w->pnlMultipleAlarm->isHidden());
    EXPECT_EQ(w->edtSingleL1->text(), "-5.50");
    EXPECT_EQ(w->edtSingleH1->text(), "30.00");
    EXPECT_EQ(w->edtTemperatureL1->text(), "kept");

    // FF as a sign byte also reads as negative, just as 01 does.
    put(159, "FF 02 00");
    receive();
    EXPECT_EQ(w->edtSingleL1->text(), "-2.00");

    // Its own save reads back with the same limits.
    setLimits("-7.25", "41");
    ASSERT_EQ(build(), QString());
    std::memcpy(reply, w->SendBuf, sizeof reply);
    setLimits("", "");
    w->rbNoAlarm->setChecked(true);
    receive();
    EXPECT_TRUE(w->rbSingleAlarm->checked());
    EXPECT_EQ(w->edtSingleL1->text(), "-7.25");
    EXPECT_EQ(w->edtSingleH1->text(), "41.00");
}

TEST_F(SingleAlarm, TheSaveShowsTheConversionErrorAndOpensNoPort)
{
    w->edtSerialNumber->setText(QStringLiteral("MT0000001"));
    setLimits("5-", "20");
    // Runs the click the way the window's handler is run, so the error reaches showErrorBox, which
    // appends the full stop.
    platform::dispatch([this] { w->imgSaveClick(w->imgSave); });
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("'5-' is not a valid floating point value."));
    EXPECT_EQ(boxes.boxes[0].icon, platform::MsgIcon::Error);
    EXPECT_EQ(w->Comm->PortHandle(), 0);
}
