// Which controls apply: start mode, password start-up, alarm mode and the rows
// of the multiple-alarm panel.
#include "support/Fixtures.h"
#include <QTest>
#include <vector>

namespace {

using SwitchingTest = WindowTest;

// Moves the list to the item with the arrow keys, as a user does; every step
// on the way is a pick of its own.
void pickByKeys(DropDownList* list, int index)
{
    // Going from index 0 to 2 sends two Down presses, so the handler runs for index 1 before it
    // runs for index 2.
    while (list->itemIndex() < index)
        QTest::keyClick(list, Qt::Key_Down);
    // Up presses walk back the same way; going from 2 to 0 passes through 1.
    while (list->itemIndex() > index)
        QTest::keyClick(list, Qt::Key_Up);
}

std::vector<QWidget*> startTimeLists(TParamter* w)
{
    return {w->cbbStartTimeY, w->cbbStartTimeM, w->cbbStartTimeD,
            w->cbbStartTimeH, w->cbbStartTimeN, w->cbbStartTimeS};
}

// The start-time lists are checked for their enabled state but stay hidden whichever mode is
// picked.
void expectStartMode(TParamter* w, bool delayEnabled, bool timeEnabled)
{
    EXPECT_EQ(w->cbbStartDelayH->isEnabled(), delayEnabled);
    EXPECT_EQ(w->cbbStartDelayM->isEnabled(), delayEnabled);
    for (QWidget* list : startTimeLists(w)) {
        EXPECT_EQ(list->isEnabled(), timeEnabled) << list->objectName().toStdString();
        EXPECT_TRUE(list->isHidden()) << list->objectName().toStdString();
    }
}

// Index 1 enables only the delay lists, index 2 only the start-time lists, and index 0 neither.
// Coming back to 2 and then 1 shows that each pick undoes the one before.
TEST_F(SwitchingTest, PickedStartModeEnablesItsOwnLists)
{
    struct Pick {
        int index;
        bool delayEnabled, timeEnabled;
    };
    // Each pick starts where the last one ended; for example, going from 2 to 0 passes index 1, so
    // the last handler run decides the state.
    const Pick picks[] = {{1, true, false}, {2, false, true}, {0, false, false}, {2, false, true}, {1, true, false}};
    for (const Pick& p : picks) {
        SCOPED_TRACE(p.index);
        pickByKeys(w->cbbStartMode, p.index);
        // Stops before checking the lists if the key walk did not reach the wanted index.
        ASSERT_EQ(w->cbbStartMode->itemIndex(), p.index);
        expectStartMode(w, p.delayEnabled, p.timeEnabled);
    }
}

// With no item selected (index -1), a handler run leaves the lists as the previous pick set them.
TEST_F(SwitchingTest, StartModeWithoutSelectionChangesNothing)
{
    struct Before {
        int index;
        bool delayEnabled, timeEnabled;
    };
    for (const Before& b : {Before{1, true, false}, Before{2, false, true}}) {
        SCOPED_TRACE(b.index);
        pickByKeys(w->cbbStartMode, b.index);
        w->cbbStartMode->setItemIndex(-1);
        // The handler is called by hand, since the index was set from code.
        w->cbbStartModeChange(w->cbbStartMode);
        expectStartMode(w, b.delayEnabled, b.timeEnabled);
        // Sets index 0 without running the handler, so the next key walk starts from the first
        // item.
        w->cbbStartMode->setItemIndex(0);
    }
}

// Enable (index 1) enables the password edit and Disable (index 0) disables it; enabling again
// shows the change goes both ways.
TEST_F(SwitchingTest, PasswordEditAppliesOnlyWhilePasswordStartupIsEnable)
{
    for (const auto& [index, enabled] : {std::pair{1, true}, std::pair{0, false}, std::pair{1, true}}) {
        w->cbbPasswordStartup->setItemIndex(index);
        w->cbbPasswordStartupChange(w->cbbPasswordStartup);
        EXPECT_EQ(w->edtPassword->isEnabled(), enabled) << index;
    }
}

// Choosing the single alarm shows only its panel; choosing No alarm hides both panels; choosing
// single again shows its panel again.
TEST_F(SwitchingTest, SingleAlarmPanelFollowsTheUsersAlarmChoice)
{
    QTest::mouseClick(w->rbSingleAlarm, Qt::LeftButton);
    EXPECT_TRUE(w->rbSingleAlarm->checked());
    EXPECT_FALSE(w->pnlSingleAlarm->isHidden());
    EXPECT_TRUE(w->pnlMultipleAlarm->isHidden());

    QTest::mouseClick(w->rbNoAlarm, Qt::LeftButton);
    EXPECT_TRUE(w->rbNoAlarm->checked());
    EXPECT_TRUE(w->pnlSingleAlarm->isHidden());
    EXPECT_TRUE(w->pnlMultipleAlarm->isHidden());

    QTest::mouseClick(w->rbSingleAlarm, Qt::LeftButton);
    EXPECT_FALSE(w->pnlSingleAlarm->isHidden());
}

// The panel is hidden behind the rule's back, so that only a run of the rule shows it again.
TEST_F(SwitchingTest, ClickOnTheCheckedAlarmButtonRunsNothing)
{
    QTest::mouseClick(w->rbSingleAlarm, Qt::LeftButton);
    w->pnlSingleAlarm->hide();
    // A second click on the button that is already checked leaves it checked and the panel still
    // hidden, so no rule ran.
    QTest::mouseClick(w->rbSingleAlarm, Qt::LeftButton);
    EXPECT_TRUE(w->rbSingleAlarm->checked());
    EXPECT_TRUE(w->pnlSingleAlarm->isHidden());
}

// Clicking either unit re-runs the panel rule: the single panel, hidden by hand, comes back, and
// the alarm choice is unchanged.
TEST_F(SwitchingTest, TemperatureUnitClickReappliesThePanelRule)
{
    QTest::mouseClick(w->rbSingleAlarm, Qt::LeftButton);
    for (RadioButton* unit : {w->rbF, w->rbC}) {
        SCOPED_TRACE(unit->objectName().toStdString());
        w->pnlSingleAlarm->hide();
        QTest::mouseClick(unit, Qt::LeftButton);
        EXPECT_TRUE(unit->checked());
        EXPECT_FALSE(w->pnlSingleAlarm->isHidden());
        EXPECT_TRUE(w->pnlMultipleAlarm->isHidden());
        EXPECT_TRUE(w->rbSingleAlarm->checked());
    }
}

// After Fahrenheit is picked, both single-alarm unit labels still read "°C".
TEST_F(SwitchingTest, UnitLabelsStayCelsiusWhileFahrenheitIsChecked)
{
    QTest::mouseClick(w->rbF, Qt::LeftButton);
    for (const char* name : {"lblSingleH1Unit", "lblSingleL1Unit"})
        EXPECT_EQ(w->pnlSingleAlarm->findChild<QLabel*>(name)->text(), "°C") << name;
}

// Only a read chooses the multiple alarm; its panel then has its visible flag
// set but still lies beyond the group's area.
TEST_F(SwitchingTest, MultipleAlarmFromCodeShowsItsPanelOutOfSight)
{
    QTest::mouseClick(w->rbSingleAlarm, Qt::LeftButton);
    // Checking from code unchecks the other two buttons and shows the multiple panel in place of
    // the single one. The panel still lies wholly outside grb1's area.
    w->rbMultipleAlarm->setChecked(true);
    EXPECT_FALSE(w->rbNoAlarm->checked());
    EXPECT_FALSE(w->rbSingleAlarm->checked());
    EXPECT_FALSE(w->pnlMultipleAlarm->isHidden());
    EXPECT_TRUE(w->pnlSingleAlarm->isHidden());
    EXPECT_FALSE(QRect(QPoint(0, 0), w->grb1->size()).intersects(w->pnlMultipleAlarm->geometry()));

    // A click on No alarm hides the multiple panel as well.
    QTest::mouseClick(w->rbNoAlarm, Qt::LeftButton);
    EXPECT_TRUE(w->pnlMultipleAlarm->isHidden());
    EXPECT_TRUE(w->pnlSingleAlarm->isHidden());
}

// For each of the five rows with a box, unchecking disables exactly that row's five controls and
// checking restores them. The box itself stays enabled throughout.
TEST_F(SwitchingTest, RowBoxSwitchesExactlyItsOwnRow)
{
    const char* allRoles[] = {"TemperatureH3", "TemperatureH2", "TemperatureH1", "TemperatureL1",
                              "TemperatureL2", "HumidityH1",    "HumidityL1"};
    // Collects a row's edit, mode list and three delay lists by name from inside the
    // multiple-alarm panel.
    const auto rowControls = [this](const QString& role) {
        std::vector<QWidget*> controls;
        for (const QString& name : {"edt" + role, "cbb" + role, "cbb" + role + "H", "cbb" + role + "M",
                                    "cbb" + role + "S"})
            controls.push_back(w->pnlMultipleAlarm->findChild<QWidget*>(name));
        return controls;
    };
    for (const char* switched : {"TemperatureH3", "TemperatureH2", "TemperatureL2", "HumidityH1", "HumidityL1"}) {
        SCOPED_TRACE(switched);
        auto* box = w->pnlMultipleAlarm->findChild<CheckBox*>(QStringLiteral("chk") + switched);
        ASSERT_NE(box, nullptr);
        for (const bool on : {false, true}) {
            box->setChecked(on);
            EXPECT_TRUE(box->isEnabled());
            for (const char* role : allRoles) {
                // A control stays enabled unless it belongs to the switched row and the box is
                // off. For example, with HumidityL1 unchecked, TemperatureH3 expects true and
                // HumidityL1 expects false.
                const bool expected = on || QLatin1String(role) != QLatin1String(switched);
                for (QWidget* control : rowControls(QString::fromLatin1(role)))
                    EXPECT_EQ(control->isEnabled(), expected) << control->objectName().toStdString();
            }
        }
    }
}

} // namespace
