// The temperature-and-humidity edition's single-alarm panel and the heights that go with it.
#include "support/Fixtures.h"
#include "support/WindowProbe.h"

namespace {

using EditionWindowTest = WindowTest;

// grp2 runs from 398 to 606 (398 + 208), exactly where grp1 begins, and the 153-high panel at 54
// ends at 207, inside grp2's 208.
TEST_F(EditionWindowTest, AlarmAndTripGroupsShareTheHeightBelowTheLogSetting)
{
    EXPECT_EQ(w->grp2->geometry(), QRect(160, 398, 785, 208));
    EXPECT_EQ(w->pnlSingleAlarm->geometry(), QRect(20, 54, 765, 153));
    EXPECT_EQ(w->grp1->geometry(), QRect(160, 606, 785, 150));
    EXPECT_EQ(w->mmoTripInfo->height(), 113);
}

TEST_F(EditionWindowTest, SingleAlarmPanelHoldsTwoTemperatureAndTwoHumidityLimits)
{
    // One row per limit: the object names of its caption, edit and unit label, the caption and
    // unit texts, and the top of each widget within the panel.
    struct Row {
        const char* label;
        const char* caption;
        const char* edit;
        const char* unit;
        const char* unitText;
        int labelTop, editTop, unitTop;
    };
    const Row rows[] = {
        {"lblSingleH1", "Temperature H1:Over", "edtSingleH1", "lblSingleH1Unit", "°C", 18, 16, 19},
        {"lblSingleL1", "Temperature L1:Below", "edtSingleL1", "lblSingleL1Unit", "°C", 51, 48, 51},
        {"lblSingleHumidityH1", "Humidity H1:Over", "edtSingleHumidityH1", "lblSingleHumidityH1Unit", "%", 84, 81, 84},
        {"lblSingleHumidityL1", "Humidity L1:Below", "edtSingleHumidityL1", "lblSingleHumidityL1Unit", "%", 117, 114, 117},
    };
    QWidget* panel = w->pnlSingleAlarm;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.edit);
        // FindDirectChildrenOnly requires all three widgets to sit directly on the panel, not
        // inside a nested container.
        const auto* label = panel->findChild<QLabel*>(r.label, Qt::FindDirectChildrenOnly);
        const auto* edit = panel->findChild<Edit*>(r.edit, Qt::FindDirectChildrenOnly);
        const auto* unit = panel->findChild<QLabel*>(r.unit, Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(label && edit && unit);
        EXPECT_EQ(label->text(), r.caption);
        EXPECT_EQ(unit->text(), r.unitText);
        EXPECT_EQ(label->y(), r.labelTop);
        EXPECT_EQ(edit->y(), r.editTop);
        EXPECT_EQ(unit->y(), r.unitTop);
        // Caption, edit and unit must read from left to right in that order.
        EXPECT_LE(label->geometry().right(), edit->x());
        EXPECT_LE(edit->geometry().right(), unit->x());
        EXPECT_TRUE(edit->text().isEmpty());
    }
    // The edits found by name are the same objects as the window's own members.
    EXPECT_EQ(panel->findChild<Edit*>("edtSingleH1"), w->edtSingleH1);
    EXPECT_EQ(panel->findChild<Edit*>("edtSingleL1"), w->edtSingleL1);
    // findChildren searches recursively, so the panel holds no edit beyond these four at any
    // depth.
    EXPECT_EQ(panel->findChildren<Edit*>().size(), 4);
}

} // namespace
