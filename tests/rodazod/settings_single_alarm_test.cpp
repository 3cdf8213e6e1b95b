// The single alarm of the temperature-and-humidity edition: four limits.
#include "support/SettingsFixture.h"
#include <cstring>

namespace {

class SingleAlarm : public SettingsTest {
protected:
    // Looked up by name through singleEdit on each call rather than held as members.
    Edit* humidityL1() const { return singleEdit("edtSingleHumidityL1"); }
    Edit* humidityH1() const { return singleEdit("edtSingleHumidityH1"); }
    void setLimits(const char* l1, const char* h1, const char* humidityLow, const char* humidityHigh)
    {
        w->rbSingleAlarm->setChecked(true);
        w->edtSingleL1->setText(QLatin1String(l1));
        w->edtSingleH1->setText(QLatin1String(h1));
        humidityL1()->setText(QLatin1String(humidityLow));
        humidityH1()->setText(QLatin1String(humidityHigh));
    }
};

// Fifty bytes, one for each SendBuf offset from 158 to 207: 1 + 7 + 7 + 7 + 14 + 7 + 7 once FF*7
// and FF*14 are expanded.
const char* const fourLimits =
    "01  01 05 00 00 00 00 00  FF*7  00 1E 00 00 00 00 00  FF*14"
    "  00 14 00 00 00 00 00  00 50 00 00 00 00 00";

} // namespace

TEST_F(SingleAlarm, WritesFourLimitsAndThreeSwitchedOffRecords)
{
    setLimits("-5", "30", "20", "80");
    ASSERT_EQ(build(), QString());
    EXPECT_EQ(sent(158, 207), hex(fourLimits));

    // A no-alarm save sends the same records behind the flag 0.
    w->rbNoAlarm->setChecked(true);
    ASSERT_EQ(build(), QString());
    // fourLimits + 2 skips the leading "01", so the expected bytes are fourLimits with only its
    // first byte replaced by 00.
    EXPECT_EQ(sent(158, 207), hex((std::string("00") + (fourLimits + 2)).c_str()));
}

TEST_F(SingleAlarm, AnEmptyHumidityLimitEndsTheSave)
{
    // A first good save leaves 3 and 4 in the humidity records, so the failing save below can show
    // which records it rewrote.
    setLimits("1", "2", "3", "4");
    ASSERT_EQ(build(), QString());
    setLimits("-5", "30", "", "80");
    EXPECT_EQ(build(), QStringLiteral("'' is not a valid floating point value"));
    // The records before the humidity limit hold this save's values, the rest the last one's.
    EXPECT_EQ(sent(158, 207), hex("01  01 05 00 00 00 00 00  FF*7  00 1E 00 00 00 00 00  FF*14"
                                  "  00 03 00 00 00 00 00  00 04 00 00 00 00 00"));
}

TEST_F(SingleAlarm, ReadsFourLimits)
{
    // A field outside the single alarm is set beforehand to show that receive() leaves it alone.
    w->edtTemperatureH2->setText(QStringLiteral("kept"));
    // Modes and delays of the four records are not looked at; 0xFF in a humidity
    // sign is a minus sign.
    put(158, "01  00 03 4B 01 17 3B 3B  FF 00 00 00 00 00 00  00 28 05 01 01 01 01  FF*7  FF*7"
             "  FF 0A 00 01 00 00 00  00 5F 63 00 00 00 00");
    receive();
    EXPECT_TRUE(w->rbSingleAlarm->checked());
    EXPECT_FALSE(w->pnlSingleAlarm->isHidden());
    EXPECT_TRUE(w->pnlMultipleAlarm->isHidden());
    EXPECT_EQ(w->edtSingleL1->text(), "3.75");
    EXPECT_EQ(w->edtSingleH1->text(), "40.05");
    EXPECT_EQ(humidityL1()->text(), "-10.00");
    EXPECT_EQ(humidityH1()->text(), "95.99");
    EXPECT_EQ(w->edtTemperatureH2->text(), "kept");
    EXPECT_EQ(w->edtTemperatureL1->text(), QString());
}

TEST_F(SingleAlarm, ItsOwnSaveReadsBack)
{
    setLimits("-5", "30", "20.5", "80");
    ASSERT_EQ(build(), QString());
    // The save becomes the reply: sizeof reply copies all 210 bytes, so the built records sit at
    // the offsets that receive() reads.
    std::memcpy(reply, w->SendBuf, sizeof reply);
    // Clearing every limit and choosing no alarm leaves the read-back as the only source of the
    // four texts and of the alarm choice.
    setLimits("", "", "", "");
    w->rbNoAlarm->setChecked(true);
    receive();
    EXPECT_TRUE(w->rbSingleAlarm->checked());
    EXPECT_EQ(QStringList({w->edtSingleL1->text(), w->edtSingleH1->text(), humidityL1()->text(),
                           humidityH1()->text()}),
              QStringList({"-5.00", "30.00", "20.50", "80.00"}));
}
