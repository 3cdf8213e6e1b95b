// The temperature edition's single-alarm panel: two temperature rows, lower in
// a shorter panel, and the taller trip information group.
#include "support/Fixtures.h"
#include "support/WindowProbe.h"

namespace {

using EditionWindowTest = WindowTest;

// Each rectangle is x, y, width, height in the parent's coordinates. The trip group (grp1) starts
// at y 575, right under the alarm group (grp2), which ends at 398 + 179 = 577. The trip group's
// height of 181 holds the taller trip memo.
TEST_F(EditionWindowTest, TripGroupTakesTheHeightTheAlarmGroupGivesUp)
{
    EXPECT_EQ(w->grp2->geometry(), QRect(160, 398, 785, 179));
    EXPECT_EQ(w->pnlSingleAlarm->geometry(), QRect(20, 54, 765, 123));
    EXPECT_EQ(w->grp1->geometry(), QRect(160, 575, 785, 181));
    EXPECT_EQ(w->mmoTripInfo->height(), 146);
    // bottom() is y + height − 1, so with a height of 146 the memo's top may be at most 36 for its
    // lower edge to stay within the group's 181 rows.
    EXPECT_LE(w->mmoTripInfo->geometry().bottom(), w->grp1->height());
}

TEST_F(EditionWindowTest, SingleAlarmPanelHoldsTheTwoTemperatureLimitsOnly)
{
    // One row per temperature limit: object names of its caption and unit labels, the expected
    // caption, the edit, and the expected tops in panel coordinates.
    struct Row {
        const char* label;
        const char* caption;
        Edit* edit;
        const char* unit;
        int labelTop, editTop, unitTop;
    };
    const Row rows[] = {
        {"lblSingleH1", "Temperature H1:Over", w->edtSingleH1, "lblSingleH1Unit", 38, 36, 39},
        {"lblSingleL1", "Temperature L1:Below", w->edtSingleL1, "lblSingleL1Unit", 71, 68, 71},
    };
    QWidget* panel = w->pnlSingleAlarm;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.caption);
        // Only direct children are searched, so a label nested in some inner widget of the panel
        // does not count.
        const auto* label = panel->findChild<QLabel*>(r.label, Qt::FindDirectChildrenOnly);
        const auto* unit = panel->findChild<QLabel*>(r.unit, Qt::FindDirectChildrenOnly);
        // An ASSERT here returns from the whole test body, so a missing label also skips the
        // remaining rows and the checks after the loop.
        ASSERT_TRUE(label && unit);
        ASSERT_EQ(r.edit->parentWidget(), panel);
        EXPECT_EQ(label->text(), r.caption);
        EXPECT_EQ(unit->text(), "°C");
        EXPECT_EQ(label->y(), r.labelTop);
        EXPECT_EQ(r.edit->y(), r.editTop);
        EXPECT_EQ(unit->y(), r.unitTop);
    }
    // findChildren searches at any depth by default, so this proves no third edit sits anywhere
    // inside the panel.
    EXPECT_EQ(panel->findChildren<Edit*>().size(), 2);
    for (const char* name : {"edtSingleHumidityH1", "edtSingleHumidityL1"})
        EXPECT_EQ(w->findChild<QWidget*>(name), nullptr) << name;
    // Besides the missing humidity edits, no caption or "%" unit of a humidity row may be left
    // behind in the panel.
    for (const QLabel* label : panel->findChildren<QLabel*>())
        EXPECT_FALSE(label->text().contains("Humidity") || label->text() == "%") << label->text().toStdString();
}

// The multiple-alarm panel keeps its humidity rows in this edition too.
TEST_F(EditionWindowTest, MultipleAlarmPanelKeepsItsHumidityRows)
{
    // The parent is compared directly, so these controls must sit in the multiple-alarm panel
    // itself, not in a container inside it.
    for (QWidget* control : {static_cast<QWidget*>(w->chkHumidityH1), static_cast<QWidget*>(w->edtHumidityH1),
                             static_cast<QWidget*>(w->chkHumidityL1), static_cast<QWidget*>(w->edtHumidityL1)})
        EXPECT_EQ(control->parentWidget(), w->pnlMultipleAlarm) << control->objectName().toStdString();
}

} // namespace
