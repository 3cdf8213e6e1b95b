// The single-alarm humidity limits pass the checks untested; an empty one ends
// the save in the conversion's error box instead, with nothing sent.
#include "support/Fixtures.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"

namespace {

// Parameterized by the object name of the humidity edit to empty; every other field is filled with
// values that pass on their own.
class SingleAlarmHumidityTest : public WindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SingleAlarmHumidityTest, EmptyLimitEndsInTheConversionError)
{
    w->edtSerialNumber->setText("A12345678");
    w->rbSingleAlarm->setChecked(true);
    w->edtSingleH1->setText("25");
    w->edtSingleL1->setText("-5");
    auto* humidityH1 = w->pnlSingleAlarm->findChild<Edit*>("edtSingleHumidityH1");
    auto* humidityL1 = w->pnlSingleAlarm->findChild<Edit*>("edtSingleHumidityL1");
    ASSERT_TRUE(humidityH1 && humidityL1);
    humidityH1->setText("80");
    humidityL1->setText("20");
    // Empties only the named edit, so each case shows that one empty humidity limit alone is
    // enough to stop the save.
    w->pnlSingleAlarm->findChild<Edit*>(GetParam())->setText("");

    platform::dispatch([this] { w->imgSaveClick(w->imgSave); });

    ASSERT_EQ(boxes.boxes.size(), 1) << boxes.texts().join(" | ").toStdString();
    EXPECT_EQ(boxes.boxes.first().text, "'' is not a valid floating point value.");
    EXPECT_EQ(boxes.boxes.first().icon, platform::MsgIcon::Error);
    EXPECT_EQ(boxes.boxes.first().title, platform::applicationTitle());
    // A port handle of zero after the click goes with nothing having been sent.
    EXPECT_EQ(w->Comm->PortHandle(), 0);
}

// info.param + 3 drops the leading "edt", which names the cases SingleHumidityH1 and
// SingleHumidityL1.
INSTANTIATE_TEST_SUITE_P(Checks, SingleAlarmHumidityTest,
                         ::testing::Values("edtSingleHumidityH1", "edtSingleHumidityL1"),
                         [](const auto& info) { return std::string(info.param + 3); });

} // namespace
