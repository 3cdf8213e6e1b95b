// Lists, radio buttons, check boxes, pictures, timers and the focus rule, driven
// from code and through real input events.
#include "support/BoxRecorder.h"
#include "platform/Controls.h"
#include "platform/Exceptions.h"
#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace platform;

namespace {

// A shown, active top-level window to put controls on.
class ShownWindow : public ::testing::Test {
protected:
    // The window must be shown and active so that the key and mouse events sent by QTest reach its
    // controls. SetUp fails if activation does not happen in time.
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->resize(400, 300);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    std::unique_ptr<QWidget> window;
    // The tests read boxes.boxes as the message boxes shown while the test runs.
    BoxRecorder boxes;
};

// Collects only the text of each recorded box, so tests can compare the messages in order.
QStringList texts(const QList<MessageBoxRequest>& boxes)
{
    QStringList result;
    for (const auto& box : boxes)
        result << box.text;
    return result;
}

} // namespace

// ---------------------------------------------------------------------------
// Drop-down list

class DropDownListTest : public ShownWindow {
protected:
    void SetUp() override
    {
        ShownWindow::SetUp();
        // The window owns the list as its parent, so the list is destroyed with the window's
        // unique_ptr.
        list = new DropDownList(window.get());
        list->OnChange = [this](QObject* sender) {
            EXPECT_EQ(sender, list);
            // The index is read inside the handler, so it shows the selection at the moment
            // OnChange runs.
            changes << list->itemIndex();
        };
        list->show();
    }
    DropDownList* list = nullptr;
    QList<int> changes;
};

TEST_F(DropDownListTest, AddingItemsNeverSelects)
{
    list->addItems({"a", "b", "c"});
    // Adding items to an unselected list keeps it at -1 with empty text. Adding after a selection
    // keeps index 2 and its text "c".
    EXPECT_EQ(list->itemIndex(), -1);
    EXPECT_EQ(list->text(), "");
    list->setItemIndex(2);
    list->addItems({"d"});
    EXPECT_EQ(list->itemIndex(), 2);
    EXPECT_EQ(list->text(), "c");
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_FALSE(list->isEditable());
}

TEST_F(DropDownListTest, ItemIndexFromCodeRunsNothingAndOutsideLeavesNoSelection)
{
    list->addItems({"a", "b", "c"});
    list->setItemIndex(1);
    EXPECT_EQ(list->text(), "b");
    // Each value starts again from index 1, so every out-of-range value, above or below, must
    // clear a real selection. None of these code changes runs OnChange.
    for (int outside : {3, -1, 100, -7}) {
        list->setItemIndex(1);
        list->setItemIndex(outside);
        EXPECT_EQ(list->itemIndex(), -1) << outside;
        EXPECT_EQ(list->text(), "") << outside;
    }
    EXPECT_TRUE(changes.isEmpty());
}

TEST_F(DropDownListTest, UserPickRunsOnChange)
{
    list->addItems({"a", "b", "c"});
    list->setItemIndex(0);
    list->setFocus();
    // Each Down key moves the selection by one and runs OnChange, going 0 → 1 → 2.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(changes, (QList<int>{1, 2}));
    EXPECT_EQ(list->text(), "c");
}

TEST_F(DropDownListTest, ThrowingChangeHandlerShowsErrorBoxAndAbortShowsNothing)
{
    list->addItems({"a", "b", "c"});
    list->setItemIndex(0);
    // The first handler's exception shows one box with a period added to its message. The second
    // handler's Abort adds no box, so exactly one text is expected.
    list->OnChange = [](QObject*) { throw ECommsError("Can't Open the Port"); };
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    list->OnChange = [](QObject*) { Abort(); };
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(texts(boxes.boxes), QStringList{"Can't Open the Port."});
}

// ---------------------------------------------------------------------------
// Radio buttons: r0, r1, r2 share a parent; r3 has a parent of its own.

class RadioButtonTest : public ShownWindow {
protected:
    void SetUp() override
    {
        ShownWindow::SetUp();
        // r0 to r2 go in one parent and r3 in another, so checking r1 unchecks only r0. r0 and r3
        // are checked before any handler is set, so setup leaves the log empty.
        auto* group = new QWidget(window.get());
        group->setGeometry(0, 0, 200, 200);
        auto* other = new QWidget(window.get());
        other->setGeometry(200, 0, 200, 200);
        for (int i = 0; i < 4; ++i) {
            auto* r = new RadioButton(QStringLiteral("Radio %1").arg(i), i < 3 ? group : other);
            r->move(0, 40 * i);
            r->adjustSize();
            r->show();
            radios.push_back(r);
        }
        group->show();
        other->show();
        radios[0]->setChecked(true);
        radios[3]->setChecked(true);
        for (int i = 0; i < 4; ++i)
            radios[i]->OnClick = [this, i](QObject* sender) {
                EXPECT_EQ(sender, radios[i]);
                log << QStringLiteral("r%1 sees %2").arg(i).arg(states());
            };
    }
    // One digit per radio in the order r0 to r3. For example, "0101" means r1 and r3 are checked.
    QString states() const
    {
        QString result;
        for (auto* r : radios)
            result += r->checked() ? QLatin1Char('1') : QLatin1Char('0');
        return result;
    }
    std::vector<RadioButton*> radios;
    QStringList log;
};

TEST_F(RadioButtonTest, CheckingFromCodeUnchecksSiblingsBeforeItsHandlerRuns)
{
    radios[1]->setChecked(true);
    // The handler already sees r0 cleared, so the sibling update happens before OnClick.
    EXPECT_EQ(log, QStringList{"r1 sees 0101"});
    EXPECT_EQ(states(), "0101");
}

TEST_F(RadioButtonTest, UncheckingOrSameStateFromCodeRunsNothing)
{
    radios[0]->setChecked(false);
    // A second uncheck and a re-check of the already checked r3 are no changes, and neither runs a
    // handler.
    EXPECT_EQ(states(), "0001"); // really unchecked, though Qt's group would refuse
    radios[0]->setChecked(false);
    radios[3]->setChecked(true);
    EXPECT_TRUE(log.isEmpty());
    radios[2]->setChecked(true); // still works after the uncheck
    EXPECT_EQ(log, QStringList{"r2 sees 0011"});
}

TEST_F(RadioButtonTest, UserClickRunsHandlerOnlyWhenItChecks)
{
    // Clicking the radio that is already checked runs nothing, as the log stays empty.
    QTest::mouseClick(radios[0], Qt::LeftButton); // already checked
    EXPECT_TRUE(log.isEmpty());
    QTest::mouseClick(radios[2], Qt::LeftButton);
    EXPECT_EQ(log, QStringList{"r2 sees 0011"});
}

TEST_F(RadioButtonTest, HandlerExceptionReachesCodeButNotTheEventLoop)
{
    // From code the exception reaches the caller, but only after r1 is checked (0101). From a
    // click it becomes a box with "." appended, and r2 stays checked.
    radios[1]->OnClick = [](QObject*) { throw Exception("bad"); };
    EXPECT_THROW(radios[1]->setChecked(true), Exception);
    EXPECT_EQ(states(), "0101");
    radios[2]->OnClick = [](QObject*) { throw Exception("bad click"); };
    QTest::mouseClick(radios[2], Qt::LeftButton);
    EXPECT_EQ(states(), "0011");
    EXPECT_EQ(texts(boxes.boxes), QStringList{"bad click."});
}

// ---------------------------------------------------------------------------
// Check box

class CheckBoxTest : public ShownWindow {
protected:
    void SetUp() override
    {
        ShownWindow::SetUp();
        box = new CheckBox(QStringLiteral("Check"), window.get());
        box->adjustSize();
        box->show();
        box->OnClick = [this](QObject* sender) {
            EXPECT_EQ(sender, box);
            seen << box->checked();
        };
    }
    CheckBox* box = nullptr;
    QList<bool> seen;
};

// Trace: set true logs true; a second set true does nothing; a click unchecks and logs false; set
// false does nothing; a click checks and logs true; set false logs false. Unchanged states never
// run the handler.
TEST_F(CheckBoxTest, HandlerRunsOnEveryChangeFromCodeOrUser)
{
    box->setChecked(true);
    box->setChecked(true);
    QTest::mouseClick(box, Qt::LeftButton);
    box->setChecked(false);
    QTest::mouseClick(box, Qt::LeftButton);
    box->setChecked(false);
    EXPECT_EQ(seen, (QList<bool>{true, false, true, false}));
}

TEST_F(CheckBoxTest, HandlerExceptionReachesCodeButNotTheEventLoop)
{
    box->OnClick = [](QObject*) { throw std::runtime_error("broken"); };
    // The exception from code leaves the box checked. The click then unchecks it and shows the
    // box, which is why it ends unchecked.
    EXPECT_THROW(box->setChecked(true), std::runtime_error);
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(texts(boxes.boxes), QStringList{"broken."});
    EXPECT_FALSE(box->checked());
}

// ---------------------------------------------------------------------------
// Focus: a control in a group in a window.

TEST(CanFocus, NeedsTheVisibleFlagAndEnabledUpToTheWindow)
{
    struct Case {
        const char* name;
        std::function<void(QWidget* window, QWidget* group, QWidget* edit)> change;
        bool expected;
    };
    // A window never shown, or a control moved outside its group's bounds, still counts as
    // focusable. Hiding or disabling the control or its group does not.
    const Case cases[] = {
        {"window shown", [](QWidget* w, QWidget*, QWidget*) { w->show(); }, true},
        {"window not yet shown", [](QWidget*, QWidget*, QWidget*) {}, true},
        {"clipped by its group", [](QWidget*, QWidget*, QWidget* e) { e->move(500, 500); }, true},
        {"control hidden", [](QWidget*, QWidget*, QWidget* e) { e->hide(); }, false},
        {"control disabled", [](QWidget*, QWidget*, QWidget* e) { e->setEnabled(false); }, false},
        {"group hidden", [](QWidget*, QWidget* g, QWidget*) { g->hide(); }, false},
        {"group disabled", [](QWidget*, QWidget* g, QWidget*) { g->setEnabled(false); }, false},
    };
    for (const Case& c : cases) {
        // A fresh window per case keeps one case's change from carrying into the next. The window
        // is on the stack and deletes the group and edit with it.
        QWidget window;
        auto* group = new GroupBox(QStringLiteral("Group"), &window);
        group->setGeometry(10, 10, 100, 100);
        auto* edit = new Edit(group);
        edit->setGeometry(10, 20, 50, 20);
        c.change(&window, group, edit);
        EXPECT_EQ(canFocus(edit), c.expected) << c.name;
    }
}

TEST_F(ShownWindow, FocusControlSkipsWhatCannotTakeFocusAndSelectsOnlyWhenTheFocusMoves)
{
    auto* group = new GroupBox(QStringLiteral("Group"), window.get());
    group->setGeometry(10, 10, 200, 200);
    auto* first = new Edit(group);
    first->setGeometry(10, 20, 80, 20);
    auto* second = new Edit(group);
    second->setGeometry(10, 50, 80, 20);
    group->show();
    second->setText("12.5");
    first->setFocus();

    second->setEnabled(false);
    // The disabled edit is skipped, and focus stays where it was.
    focusControl(second);
    EXPECT_TRUE(first->hasFocus());

    second->setEnabled(true);
    focusControl(second);
    EXPECT_TRUE(second->hasFocus());
    // Moving the focus into the edit selects its whole text.
    EXPECT_EQ(second->selectedText(), "12.5");

    // Already focused: text and caret stay as the user left them.
    second->setCursorPosition(2);
    // A focus call on the already focused edit keeps the caret at 2 and selects nothing.
    focusControl(second);
    EXPECT_TRUE(second->hasFocus());
    EXPECT_EQ(second->selectedText(), "");
    EXPECT_EQ(second->cursorPosition(), 2);
}

// ---------------------------------------------------------------------------
// Picture

class PictureTest : public ShownWindow {
protected:
    void SetUp() override
    {
        ShownWindow::SetUp();
        ASSERT_TRUE(dir.isValid());
        // A 40 × 30 red PNG is written into the temporary folder. The picture "a" is loaded from
        // it at 50,50.
        png = dir.filePath("face.png");
        QImage image(40, 30, QImage::Format_ARGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(png));
        picture = makePicture(QStringLiteral("a"), QPoint(50, 50));
    }
    Picture* makePicture(const QString& name, QPoint at)
    {
        auto* p = new Picture(png, window.get());
        p->move(at);
        p->show();
        // The log line holds the button as an int, where Qt::LeftButton is 1 and Qt::RightButton
        // is 2, and the press position in the picture's own coordinates.
        p->OnMouseDown = [this, name](QObject*, Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
            log << QStringLiteral("%1 down %2 at %3,%4").arg(name).arg(int(button)).arg(x).arg(y);
        };
        p->OnClick = [this, name](QObject*) { log << name + QStringLiteral(" click"); };
        return p;
    }
    QTemporaryDir dir;
    QString png;
    Picture* picture = nullptr;
    QStringList log;
};

TEST_F(PictureTest, SizeComesFromThePngAndAMissingOneStillWorks)
{
    EXPECT_EQ(picture->size(), QSize(40, 30));
    EXPECT_EQ(picture->grab().toImage().pixelColor(5, 5), QColor(Qt::red));

    // This resource path does not exist. The picture keeps a null pixmap but still paints without
    // failing and still takes clicks.
    Picture missing(QStringLiteral(":/pictures/no-such.png"), window.get());
    missing.resize(20, 20);
    missing.show();
    EXPECT_TRUE(missing.pixmap().isNull());
    missing.grab(); // paints nothing, and does not fail
    missing.OnClick = [this](QObject*) { log << "missing click"; };
    QTest::mouseClick(&missing, Qt::LeftButton);
    EXPECT_EQ(log, QStringList{"missing click"});
}

TEST_F(PictureTest, LeftPressAndReleaseInsideIsAClick)
{
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(5, 6));
    EXPECT_EQ(log, (QStringList{"a down 1 at 5,6", "a click"}));
}

TEST_F(PictureTest, OtherButtonOrReleaseOutsideIsNoClick)
{
    // The right click logs only its press. The left release at x 60, outside the 40-pixel width,
    // gives no click.
    QTest::mouseClick(picture, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(60, 5));
    EXPECT_EQ(log, (QStringList{"a down 2 at 5,5", "a down 1 at 5,5"}));
}

// Through the window, as the desktop delivers it: press, release, double click, release.
TEST_F(PictureTest, DoubleClickIsOneClickAndItsSecondPressNoPress)
{
    // The point is in window coordinates. The picture sits at 50,50, so 55,56 arrives as 5,6, and
    // the double click's second press logs nothing.
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, picture->geometry().topLeft() + QPoint(5, 6));
    EXPECT_EQ(log, (QStringList{"a down 1 at 5,6", "a click"}));
}

// The pressed look of a button: the mouse-down handler brings a second picture
// over the first; the click still belongs to the one pressed.
TEST_F(PictureTest, ClickGoesToThePictureThatWasPressed)
{
    Picture* pressed = makePicture(QStringLiteral("b"), picture->pos());
    pressed->stackUnder(picture);
    // Picture "a" now raises "b" on press instead of logging. The release still goes to "a", so
    // "b" logs nothing, and only "a click" appears.
    picture->OnMouseDown = [&](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { pressed->raise(); };
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(log, QStringList{"a click"});
    log.clear();
    QTest::mouseClick(pressed, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(log, (QStringList{"b down 1 at 5,5", "b click"}));
}

TEST_F(PictureTest, EveryMoveRunsTheMoveHandler)
{
    QList<QPoint> moves;
    picture->OnMouseMove = [&](QObject*, Qt::KeyboardModifiers, int x, int y) { moves << QPoint(x, y); };
    // Mouse tracking is on, so moves with no button held still reach OnMouseMove.
    EXPECT_TRUE(picture->hasMouseTracking());
    QTest::mouseMove(picture, QPoint(3, 4));
    QTest::mouseMove(picture, QPoint(7, 8));
    EXPECT_EQ(moves, (QList<QPoint>{QPoint(3, 4), QPoint(7, 8)}));
}

TEST_F(PictureTest, ThrowingClickShowsErrorBox)
{
    picture->OnClick = [](QObject*) { throw Exception("Picture failed"); };
    QTest::mouseClick(picture, Qt::LeftButton);
    EXPECT_EQ(texts(boxes.boxes), QStringList{"Picture failed."});
}

// ---------------------------------------------------------------------------
// Timer

TEST(TimerTest, EnablingAgainKeepsTheIntervalWhileDisablingFirstRestartsIt)
{
    constexpr int interval = 300;
    Timer kept(interval, nullptr);
    Timer restarted(interval, nullptr);
    QElapsedTimer clock;
    qint64 keptTick = -1;
    qint64 restartedTick = -1;
    // Only the first tick of each timer is timed.
    kept.OnTimer = [&](QObject*) { if (keptTick < 0) keptTick = clock.elapsed(); };
    restarted.OnTimer = [&](QObject*) { if (restartedTick < 0) restartedTick = clock.elapsed(); };
    EXPECT_FALSE(kept.enabled());

    clock.start();
    kept.setEnabled(true);
    restarted.setEnabled(true);
    QTest::qWait(200);
    const qint64 restartedAt = clock.elapsed();
    // At about 200 ms, kept is enabled again and keeps its running interval, so it ticks near 300
    // ms. restarted is disabled and enabled again, which starts a new interval, so it ticks near
    // 500 ms.
    kept.setEnabled(true);
    restarted.setEnabled(false);
    restarted.setEnabled(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return restartedTick >= 0; }, 3000));

    // Kept, the first tick comes 100 ms after the restart; restarted, 300 ms after
    // it. The line between them leaves room for Qt's coarse timers, which may fire
    // 5 % early and a millisecond more, and for a loaded machine's late ticks.
    const qint64 between = restartedAt + interval * 9 / 10;
    ASSERT_GE(keptTick, 0);
    ASSERT_GE(restartedTick, 0);
    EXPECT_LT(keptTick, between);
    EXPECT_GE(restartedTick, between);
}

TEST(TimerTest, DisabledTimerStaysQuietAndAThrowingHandlerKeepsItRunning)
{
    BoxRecorder boxes;
    Timer timer(20, nullptr);
    int ticks = 0;
    timer.OnTimer = [&](QObject*) {
        ++ticks;
        throw Exception("tick");
    };
    // A new Timer starts disabled, so nothing ticks in the first 60 ms.
    QTest::qWait(60);
    EXPECT_EQ(ticks, 0);
    timer.setEnabled(true);
    // Each tick throws and shows a box, yet the timer goes on to at least three ticks.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 3000));
    timer.setEnabled(false);
    const int stopped = ticks;
    // After disabling, no tick arrives in the next 60 ms.
    QTest::qWait(60);
    EXPECT_EQ(ticks, stopped);
    EXPECT_GE(boxes.boxes.size(), 3);
    EXPECT_EQ(boxes.boxes.first().text, "tick.");
}
