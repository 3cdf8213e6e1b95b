// The window as its first showing leaves it, before any read.
#include "AboutUnt.h"
#include "platform/Services.h"
#include "support/Fixtures.h"
#include "support/WindowProbe.h"
#include <QTest>
#include <QTimeZone>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

using StartupTest = WindowTest;

// One expected starting state for a drop-down list: a name for failure messages, the TParamter
// member that holds the list, and the exact items it must hold in order.
struct ListStart {
    const char* name;
    // A pointer to member, so the table can be built before any window is known and each list is
    // reached later through w->*list.
    DropDownList* TParamter::*list;
    QStringList items;
};

// Each list must hold exactly its items in this order, have index 0 selected, and show its first
// item as its text.
TEST_F(StartupTest, ListsHoldTheirItemsWithTheFirstSelected)
{
    // decimals includes both ends: ClockYearTest below shows 2099 as a selectable year. So hours
    // gives the 24 strings "0" to "23", and sixty gives the 60 strings "0" to "59".
    const QStringList hours = decimals(0, 23), sixty = decimals(0, 59), years = decimals(2018, 2099);
    const QStringList disableEnable = {"Disable", "Enable"};
    // The log-interval minutes list runs from 0 to 60, one item more than the minute lists for
    // start delay and start time, which use sixty.
    const ListStart cases[] = {
        {"log interval hours", &TParamter::cbbLogIntervalH, hours},
        {"log interval minutes", &TParamter::cbbLogIntervalM, decimals(0, 60)},
        {"log interval seconds", &TParamter::cbbLogIntervalS, {"0", "10", "20", "30", "40", "50"}},
        {"start mode", &TParamter::cbbStartMode, {"Right Now", "Delayed", "Timing"}},
        {"start delay hours", &TParamter::cbbStartDelayH, hours},
        {"start delay minutes", &TParamter::cbbStartDelayM, sixty},
        {"start year", &TParamter::cbbStartTimeY, years},
        {"start month", &TParamter::cbbStartTimeM, decimals(1, 12)},
        {"start day", &TParamter::cbbStartTimeD, decimals(1, 31)},
        {"start hour", &TParamter::cbbStartTimeH, hours},
        {"start minute", &TParamter::cbbStartTimeN, sixty},
        {"start second", &TParamter::cbbStartTimeS, sixty},
        {"stop mode", &TParamter::cbbStopMode, {"Stop by Button", "Stop by Software", "Stop by Button or Software"}},
        {"probe mode", &TParamter::cbbProbeMode, {"Internal", "External"}},
        {"cycle switch", &TParamter::cbbCycleSwitch, {"Opened", "Closed"}},
        {"password start-up", &TParamter::cbbPasswordStartup, disableEnable},
        {"temporary PDF start-up", &TParamter::cbbTemporaryPDFStartup, disableEnable},
    };
    for (const ListStart& c : cases) {
        // Adds the case name to every failure in this iteration; otherwise the lists would fail
        // with identical messages.
        SCOPED_TRACE(c.name);
        const DropDownList* list = w->*c.list;
        EXPECT_EQ(itemsOf(list), c.items);
        // Every case has at least two items, so items.first() is defined; the text must match the
        // item at index 0.
        EXPECT_EQ(list->itemIndex(), 0);
        EXPECT_EQ(list->text(), c.items.first());
    }
}

// For each of the seven rows, named by role, the mode list offers Single and Cumulative with
// Single shown. Its delay lists hold 0 to 23 hours, 0 to 59 minutes and 0 to 59 seconds, each
// starting at index 0.
TEST_F(StartupTest, EveryAlarmRowOffersBothModesAndTheDelayRanges)
{
    for (const char* role : {"TemperatureH3", "TemperatureH2", "TemperatureH1", "TemperatureL1", "TemperatureL2",
                             "HumidityH1", "HumidityL1"}) {
        SCOPED_TRACE(role);
        const QString name = QString::fromLatin1(role);
        // Looked up by object name rather than by member, so a renamed or missing object stops at
        // the ASSERT instead of dereferencing null.
        const auto* mode = w->findChild<DropDownList*>("cbb" + name);
        ASSERT_NE(mode, nullptr);
        EXPECT_EQ(itemsOf(mode), QStringList({"Single", "Cumulative"}));
        EXPECT_EQ(mode->text(), "Single");
        // The letter is appended to the mode list's name; for example TemperatureH3 with "H" gives
        // cbbTemperatureH3H.
        const std::pair<const char*, QStringList> delays[] = {
            {"H", decimals(0, 23)}, {"M", decimals(0, 59)}, {"S", decimals(0, 59)}};
        for (const auto& [letter, items] : delays) {
            const auto* list = w->findChild<DropDownList*>("cbb" + name + letter);
            // The streamed letter says which of the three lists failed, since the trace carries
            // only the role.
            ASSERT_NE(list, nullptr) << letter;
            EXPECT_EQ(itemsOf(list), items) << letter;
            EXPECT_EQ(list->itemIndex(), 0) << letter;
        }
    }
}

// The settings codec walks the rows in this order and writes the boxes it finds.
TEST_F(StartupTest, AlarmRowsComeInTheOrderOfTheSettingsBlock)
{
    // Block order differs from the visual order of the other tests, where H3 comes first; entry k
    // here must match element k of alarmRowsInBlockOrder.
    const char* roles[] = {"TemperatureL1", "TemperatureL2", "TemperatureH1", "TemperatureH2",
                           "TemperatureH3", "HumidityL1", "HumidityH1"};
    const auto rows = w->alarmRowsInBlockOrder();
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const QString role = QString::fromLatin1(roles[k]);
        SCOPED_TRACE(roles[k]);
        const AlarmRow& row = rows[k];
        // TemperatureL1 and TemperatureH1 have neither a check box nor an enable routine; the
        // other five rows have both.
        const bool hasBox = role != "TemperatureL1" && role != "TemperatureH1";
        // A row without a box maps to an empty name, so "no box" is compared as a string instead
        // of reading through a null pointer.
        EXPECT_EQ(row.chk ? row.chk->objectName() : QString(), hasBox ? "chk" + role : QString());
        EXPECT_EQ(row.edt->objectName(), "edt" + role);
        EXPECT_EQ(row.mode->objectName(), "cbb" + role);
        EXPECT_EQ(row.hours->objectName(), "cbb" + role + "H");
        EXPECT_EQ(row.minutes->objectName(), "cbb" + role + "M");
        EXPECT_EQ(row.seconds->objectName(), "cbb" + role + "S");
        // A row's routine switches off that row and no other.
        ASSERT_EQ(row.enable != nullptr, hasBox);
        // Rows without a routine have nothing to switch, so only their names and their box's
        // absence are checked.
        if (!row.enable)
            continue;
        (w->*row.enable)(false);
        // After row.enable(false), which calls a TParamter member function through a pointer, each
        // row's edit is checked. Rows are told apart by address: only this row's edit is disabled,
        // and the other six stay enabled.
        for (const AlarmRow& other : rows)
            EXPECT_EQ(other.edt->isEnabled(), &other != &row) << other.edt->objectName().toStdString();
        // The switched row's seconds list must be disabled along with its edit. The row is
        // switched back on afterwards, so the next iteration starts with every row enabled.
        EXPECT_FALSE(row.seconds->isEnabled());
        (w->*row.enable)(true);
    }
}

// There are 53 half-hour steps: 24 below zero (UTC-12:00 to UTC-00:30 at indices 0 to 23), then
// UTC+00:00 at 24, then 28 more up to UTC+14:00 at 52.
TEST_F(StartupTest, TimeZonesRunFromMinusTwelveToPlusFourteenWithUtcSelected)
{
    const DropDownList* zones = w->cbbTimeZone;
    ASSERT_EQ(zones->count(), 53);
    // The samples cover both ends and both sides of zero. For example, UTC+11:30 is 23 half-hour
    // steps past index 24, which gives index 47.
    const std::pair<int, const char*> samples[] = {{0, "UTC-12:00"}, {1, "UTC-11:30"}, {23, "UTC-00:30"},
                                                   {24, "UTC+00:00"}, {25, "UTC+00:30"}, {47, "UTC+11:30"},
                                                   {52, "UTC+14:00"}};
    for (const auto& [index, text] : samples)
        EXPECT_EQ(zones->itemText(index), text) << index;
    // UTC+00:00 is the starting selection, not index 0 as with the other lists.
    EXPECT_EQ(zones->itemIndex(), 24);
    EXPECT_EQ(zones->text(), "UTC+00:00");
}

// Each system-time list's text must match the platform's local time as plain numbers without
// leading zeros; for example, July shows as "7".
TEST_F(StartupTest, SystemTimeShowsThePcLocalTimeUntilTheFirstTick)
{
    const QDateTime local = platform::currentLocalTime();
    // The year list spans 2018 to 2099, and the day list always holds 31 days whatever the current
    // month.
    EXPECT_EQ(itemsOf(w->cbbSystemTimeY), decimals(2018, 2099));
    EXPECT_EQ(itemsOf(w->cbbSystemTimeD), decimals(1, 31));
    EXPECT_EQ(w->cbbSystemTimeY->text(), QString::number(local.date().year()));
    EXPECT_EQ(w->cbbSystemTimeM->text(), QString::number(local.date().month()));
    EXPECT_EQ(w->cbbSystemTimeD->text(), QString::number(local.date().day()));
    EXPECT_EQ(w->cbbSystemTimeH->text(), QString::number(local.time().hour()));
    EXPECT_EQ(w->cbbSystemTimeN->text(), QString::number(local.time().minute()));
    EXPECT_EQ(w->cbbSystemTimeS->text(), QString::number(local.time().second()));
}

// Turns off the fixture's own window creation, so each case can fix the clock with setFixedUtc
// before it calls createWindow.
class ClockYearTest : public WindowTest {
protected:
    ClockYearTest() { createInSetUp = false; }
};

// Mid-year dates, so that the local zone cannot move the year.
TEST_F(ClockYearTest, OnlyAYearBeyondTheListLeavesTheYearEmpty)
{
    // 2018 and 2099 are the two ends of the year list and show as text. 2100 lies past the end, so
    // the year text stays empty while month, day, minute and second still show.
    const std::pair<int, const char*> cases[] = {{2018, "2018"}, {2099, "2099"}, {2100, ""}};
    for (const auto& [year, shown] : cases) {
        SCOPED_TRACE(year);
        // 9 July at 12:34:56 UTC. The hour is never checked, since the local zone moves it.
        platform::setFixedUtc(QDateTime(QDate(year, 7, 9), QTime(12, 34, 56), QTimeZone::utc()));
        createWindow();
        EXPECT_EQ(w->cbbSystemTimeY->text(), shown);
        EXPECT_EQ(w->cbbSystemTimeM->text(), "7");
        EXPECT_EQ(w->cbbSystemTimeD->text(), "9");
        EXPECT_EQ(w->cbbSystemTimeN->text(), "34");
        EXPECT_EQ(w->cbbSystemTimeS->text(), "56");
        // The window is deleted, and then both w and the global Paramter are cleared. Neither then
        // points at the deleted window when the next case or the fixture's teardown runs.
        delete w;
        w = nullptr;
        Paramter = nullptr;
    }
}

// With Right Now selected, both start-delay lists and all six start-time lists are disabled, the
// start-time lists are also hidden, and the log-interval lists stay enabled.
TEST_F(StartupTest, StartsRightNowWithTheDelayAndStartTimeListsDisabled)
{
    EXPECT_EQ(w->cbbStartMode->text(), "Right Now");
    EXPECT_TRUE(w->cbbStartMode->isEnabled());
    for (DropDownList* list : {w->cbbStartDelayH, w->cbbStartDelayM})
        EXPECT_FALSE(list->isEnabled()) << list->objectName().toStdString();
    for (DropDownList* list : {w->cbbStartTimeY, w->cbbStartTimeM, w->cbbStartTimeD, w->cbbStartTimeH,
                               w->cbbStartTimeN, w->cbbStartTimeS}) {
        EXPECT_FALSE(list->isEnabled()) << list->objectName().toStdString();
        EXPECT_TRUE(list->isHidden()) << list->objectName().toStdString();
    }
    for (DropDownList* list : {w->cbbLogIntervalH, w->cbbLogIntervalM})
        EXPECT_TRUE(list->isEnabled()) << list->objectName().toStdString();
}

// No alarm is chosen and both alarm panels are hidden. Each row's box, where it has one, is
// checked and enabled, and all five of the row's controls are enabled.
TEST_F(StartupTest, StartsWithNoAlarmBothPanelsHiddenAndEveryRowOn)
{
    EXPECT_TRUE(w->rbNoAlarm->checked());
    EXPECT_FALSE(w->rbSingleAlarm->checked());
    EXPECT_FALSE(w->rbMultipleAlarm->checked());
    EXPECT_TRUE(w->pnlSingleAlarm->isHidden());
    EXPECT_TRUE(w->pnlMultipleAlarm->isHidden());
    for (const AlarmRow& row : w->alarmRowsInBlockOrder()) {
        SCOPED_TRACE(row.edt->objectName().toStdString());
        if (row.chk) {
            EXPECT_TRUE(row.chk->checked());
            EXPECT_TRUE(row.chk->isEnabled());
        }
        // The casts give the initializer list a single element type, QWidget*.
        for (QWidget* control : {static_cast<QWidget*>(row.edt), static_cast<QWidget*>(row.mode),
                                 static_cast<QWidget*>(row.hours), static_cast<QWidget*>(row.minutes),
                                 static_cast<QWidget*>(row.seconds)})
            EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    }
}

// These are the values a save sends if no read came first. The calibrations are "0"; the password,
// serial number, trip text, single thresholds and row edits are empty; and Celsius is checked.
TEST_F(StartupTest, ControlsStartWithTheValuesASaveSendsWithoutARead)
{
    EXPECT_EQ(w->edtCalibrationTemp->text(), "0");
    EXPECT_EQ(w->edtCalibrationHumidity->text(), "0");
    EXPECT_TRUE(w->edtPassword->text().isEmpty());
    // The password edit starts disabled, matching password start-up at index 0, Disable; the
    // switching tests show that only Enable turns it on.
    EXPECT_FALSE(w->edtPassword->isEnabled());
    // The lists and edits for settings the window never shows start disabled as well as out of
    // sight.
    for (QWidget* control : {static_cast<QWidget*>(w->cbbStopMode), static_cast<QWidget*>(w->cbbProbeMode),
                             static_cast<QWidget*>(w->cbbCycleSwitch), static_cast<QWidget*>(w->edtCalibrationTemp),
                             static_cast<QWidget*>(w->edtCalibrationHumidity),
                             static_cast<QWidget*>(w->cbbTemporaryPDFStartup),
                             static_cast<QWidget*>(w->cbbPasswordStartup)})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_TRUE(w->edtSerialNumber->text().isEmpty());
    EXPECT_TRUE(w->mmoTripInfo->text().isEmpty());
    EXPECT_TRUE(w->edtSingleH1->text().isEmpty());
    EXPECT_TRUE(w->edtSingleL1->text().isEmpty());
    EXPECT_TRUE(w->rbC->checked());
    EXPECT_FALSE(w->rbF->checked());
    for (const AlarmRow& row : w->alarmRowsInBlockOrder())
        EXPECT_TRUE(row.edt->text().isEmpty()) << row.edt->objectName().toStdString();
}

// These controls are hidden by their own flag, unlike the group's out-of-area controls in the next
// test.
TEST_F(StartupTest, HiddenControlsAreHidden)
{
    for (QWidget* control : {static_cast<QWidget*>(w->cbbLogIntervalS), static_cast<QWidget*>(w->rbMultipleAlarm),
                             static_cast<QWidget*>(w->imgBack), static_cast<QWidget*>(w->imgBack0),
                             static_cast<QWidget*>(w->imgTran)})
        EXPECT_TRUE(control->isHidden()) << control->objectName().toStdString();
    // These labels have no member, so they are reached by object name.
    for (const char* name : {"lblLogIntervalS", "lblStartTime", "lblStartTimeY", "lblStartTimeS"})
        EXPECT_TRUE(w->findChild<QWidget*>(name)->isHidden()) << name;
}

// A group clips what lies beyond its area, whatever the control's own visibility.
TEST_F(StartupTest, NeverSeenControlsAndTheirLabelsLieOutsideTheirGroup)
{
    // The area is in the group's own coordinates, because a child's geometry is measured from its
    // parent's top-left corner.
    const QRect area(QPoint(0, 0), w->grb1->size());
    for (const char* name : {"cbbStopMode", "lblStopMode", "cbbProbeMode", "lblProbeMode", "cbbCycleSwitch",
                             "lblCycleSwitch", "edtCalibrationTemp", "lblCalibrationTemp", "edtCalibrationHumidity",
                             "lblCalibrationHumidity", "cbbTemporaryPDFStartup", "lblTemporaryPDFStartup",
                             "cbbPasswordStartup", "lblPasswordStartup", "edtPassword", "lblPassword",
                             "pnlMultipleAlarm"}) {
        // Direct children only, since only their geometry is in grb1's coordinates.
        const auto* control = w->grb1->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        ASSERT_NE(control, nullptr) << name;
        // Not intersecting means the control lies wholly outside the group, so it is never drawn
        // even when its visible flag is set.
        EXPECT_FALSE(area.intersects(control->geometry())) << name;
    }
}

// The single alarm is chosen first so its panel is shown. In each container, every shown child
// that reaches into the area must lie wholly inside it and overlap no other such child. Children
// wholly outside are the never-seen ones and are skipped.
TEST_F(StartupTest, SeenControlsFitTheirContainerWithoutOverlapping)
{
    QTest::mouseClick(w->rbSingleAlarm, Qt::LeftButton);
    ASSERT_FALSE(w->pnlSingleAlarm->isHidden());
    for (QWidget* container : {static_cast<QWidget*>(w->grb1), static_cast<QWidget*>(w->grp3),
                               static_cast<QWidget*>(w->grp2), static_cast<QWidget*>(w->grp1),
                               static_cast<QWidget*>(w->pnlSingleAlarm)}) {
        SCOPED_TRACE(container->objectName().toStdString());
        const QRect area(QPoint(0, 0), container->size());
        std::vector<QWidget*> seen;
        for (QWidget* child : shownChildren(container))
            if (area.intersects(child->geometry()))
                seen.push_back(child);
        // Guards against the checks below passing with nothing to check.
        ASSERT_FALSE(seen.empty());
        for (std::size_t i = 0; i < seen.size(); ++i) {
            EXPECT_TRUE(area.contains(seen[i]->geometry())) << seen[i]->objectName().toStdString();
            // Starting j at i + 1 tests each pair once; for example, 4 seen controls give 6
            // comparisons.
            for (std::size_t j = i + 1; j < seen.size(); ++j)
                EXPECT_FALSE(seen[i]->geometry().intersects(seen[j]->geometry()))
                    << seen[i]->objectName().toStdString() << " and " << seen[j]->objectName().toStdString();
        }
    }
}

// Each control right of its label on the same row; each time list followed by its letter.
TEST_F(StartupTest, LabelsStandBeforeTheirControlsAndLettersAfterTheirLists)
{
    // Each label must end no further right than its control begins and share the control's
    // vertical centre.
    const std::pair<const char*, QWidget*> labelled[] = {
        {"lblSerialNumber", w->edtSerialNumber}, {"lblTempUnit", w->rbC},
        {"lblTimeZone", w->cbbTimeZone},         {"lblSystemTime", w->cbbSystemTimeY},
        {"lblStartMode", w->cbbStartMode},       {"lblStartDelay", w->cbbStartDelayH},
        {"lblLogInterval", w->cbbLogIntervalH},
    };
    for (const auto& [name, control] : labelled) {
        const auto* label = w->findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_LE(label->geometry().right(), control->geometry().left()) << name;
        EXPECT_EQ(label->geometry().center().y(), control->geometry().center().y()) << name;
    }
    // The minute list, member N, carries the letter "M", the same as the month list.
    const std::tuple<DropDownList*, const char*, const char*> lettered[] = {
        {w->cbbSystemTimeY, "lblSystemTimeY", "Y"},   {w->cbbSystemTimeM, "lblSystemTimeM", "M"},
        {w->cbbSystemTimeD, "lblSystemTimeD", "D"},   {w->cbbSystemTimeH, "lblSystemTimeH", "H"},
        {w->cbbSystemTimeN, "lblSystemTimeN", "M"},   {w->cbbSystemTimeS, "lblSystemTimeS", "S"},
        {w->cbbStartDelayH, "lblStartDelayH", "H"},   {w->cbbStartDelayM, "lblStartDelayM", "M"},
        {w->cbbLogIntervalH, "lblLogIntervalH", "H"}, {w->cbbLogIntervalM, "lblLogIntervalM", "M"},
    };
    for (const auto& [list, name, letter] : lettered) {
        const auto* label = w->findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->text(), letter) << name;
        EXPECT_GE(label->geometry().left(), list->geometry().right()) << name;
        // The letter must sit no more than 10 pixels right of its list; for example, a list ending
        // at 200 and a label starting at 206 gives a gap of 6.
        EXPECT_LE(label->geometry().left() - list->geometry().right(), 10) << name;
        EXPECT_EQ(label->geometry().center().y(), list->geometry().center().y()) << name;
    }
}

// A build that lost its resources still runs, with blank pictures: only this notices.
TEST_F(StartupTest, PicturesOfBothWindowsAreLoadedWithTheirSizes)
{
    // The About window is built here only to reach its pictures; it is never shown.
    const TAboutFrm about;
    // A picture whose resource failed to load has an empty pixmap, whose size fails this
    // comparison.
    const std::tuple<Picture*, int, int> pictures[] = {
        {w->img1, 978, 789},    {w->imgRead, 76, 76},  {w->imgRead0, 76, 76}, {w->imgSave, 76, 76},
        {w->imgSave0, 76, 76},  {w->imgBack, 76, 76},  {w->imgBack0, 76, 76}, {w->imgAbout, 36, 36},
        {w->imgHelp, 36, 36},   {w->imgMin, 24, 24},   {w->imgClose, 23, 24}, {w->imgTran, 979, 789},
        {about.img1, 502, 208}, {about.imgBack, 76, 76}, {about.imgBack0, 76, 76},
    };
    for (const auto& [picture, width, height] : pictures)
        EXPECT_EQ(picture->pixmap().size(), QSize(width, height)) << picture->objectName().toStdString();
}

TEST_F(StartupTest, PressedLooksLieUnderTheButtonsAndTheVeilUnderTheGroups)
{
    const QObjectList stack = w->children(); // bottom to top
    // indexOf gives the position among the window's children, or -1 for an object not among them.
    const auto level = [&](QObject* o) { return stack.indexOf(o); };
    // At start each pressed picture lies below its normal one, so the normal picture is what
    // shows.
    EXPECT_LT(level(w->imgRead0), level(w->imgRead));
    EXPECT_LT(level(w->imgSave0), level(w->imgSave));
    EXPECT_LT(level(w->imgBack0), level(w->imgBack));
    // The veil lies above every picture and below every group, so it covers only the surround.
    for (Picture* picture : {w->img1, w->imgRead, w->imgSave, w->imgAbout, w->imgHelp, w->imgMin, w->imgClose})
        EXPECT_LT(level(picture), level(w->imgTran)) << picture->objectName().toStdString();
    for (GroupBox* group : {w->grb1, w->grp3, w->grp2, w->grp1})
        EXPECT_GT(level(group), level(w->imgTran)) << group->objectName().toStdString();
    // Mouse events pass through the veil to whatever lies beneath it.
    EXPECT_TRUE(w->imgTran->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(StartupTest, OpensNoPortAndLeavesTheReadTimerOff)
{
    // Handle 0 means no port is open; the other tests treat a nonzero handle as open.
    EXPECT_EQ(w->Comm->PortHandle(), 0);
    EXPECT_FALSE(w->tmrRead->enabled());
    // The read timer is built with its interval, 3000 ms, but starts off; the clock timer starts
    // on with 995 ms.
    EXPECT_EQ(w->tmrRead->interval(), 3000);
    EXPECT_TRUE(w->tmrSysTime->enabled());
    EXPECT_EQ(w->tmrSysTime->interval(), 995);
    // Starting up records no message box.
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(StartupTest, LinkMembersStartReadyForTheFirstRead)
{
    const std::uint8_t readRequest[7] = {0xAA, 0x55, 0x14, 0x01, 0x11, 0x26, 0xAA};
    // Compares the first seven bytes of ReadCmd with readRequest, one byte at a time.
    EXPECT_TRUE(std::equal(std::begin(readRequest), std::end(readRequest), w->ReadCmd));
    ASSERT_NE(w->PortList, nullptr);
    // The port list exists but holds no entries before any read.
    EXPECT_TRUE(w->PortList->isEmpty());
    EXPECT_FALSE(w->ManualRead);
    EXPECT_TRUE(w->FirstTick);
    EXPECT_FALSE(w->DeviceFound);
}

TEST_F(StartupTest, TypingStopsAt99CharactersInTheTripText)
{
    QTest::keyClicks(w->mmoTripInfo, QString(120, QLatin1Char('a')));
    EXPECT_EQ(w->mmoTripInfo->text(), QString(99, QLatin1Char('a')));
}

// The locale is read when the program starts, so each case runs in a fresh process.
struct LocaleCase {
    // The name is used as the test suffix and in printed parameters.
    const char* name;
    const char* locale;
    // A regular expression matched against the child's stderr, so a literal dot is written as
    // "\\.".
    const char* separator; // as a pattern
};

// Makes googletest print the case name instead of the struct's raw bytes.
void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.name; }

class DecimalSeparatorTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(DecimalSeparatorTest, FollowsTheUserLocale)
{
    // The threadsafe style re-runs the test binary for the child, so the child starts fresh and
    // reads the LC_ALL set below.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const LocaleCase c = GetParam();
    // A null result means LC_ALL was unset, which differs from set-but-empty; the restore below
    // keeps that difference.
    const QByteArray saved = qgetenv("LC_ALL");
    qputenv("LC_ALL", c.locale);
    // The child builds and shows the window, then writes its separator between brackets, for
    // example "DecSep=[,]" under German. It flushes stderr and leaves with _exit(0), so no
    // destructors or exit handlers run.
    EXPECT_EXIT(
        {
            TParamter window;
            window.show();
            std::fprintf(stderr, "DecSep=[%s]", QString(window.DecSep).toUtf8().constData());
            std::fflush(stderr);
            _exit(0);
        },
        ::testing::ExitedWithCode(0), QStringLiteral("DecSep=\\[%1\\]").arg(c.separator).toStdString());
    // Restores the parent's LC_ALL so later tests see the locale they started with.
    if (saved.isNull())
        qunsetenv("LC_ALL");
    else
        qputenv("LC_ALL", saved);
}

// The last argument names each instance after its case, for example
// Locales/DecimalSeparatorTest.FollowsTheUserLocale/German.
INSTANTIATE_TEST_SUITE_P(Locales, DecimalSeparatorTest,
                         ::testing::Values(LocaleCase{"German", "de_DE.UTF-8", ","},
                                           LocaleCase{"English", "en_US.UTF-8", "\\."},
                                           LocaleCase{"C", "C", "\\."}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
