// Borderless forms: placement, the first showing, modal display, minimise, and
// the main window's close ending the program.
#include "support/BoxRecorder.h"
#include "platform/Exceptions.h"
#include "platform/Form.h"
#include <gtest/gtest.h>
#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace platform;

// centredPosition centres size over over, halving with the remainder dropped, then keeps the
// result at or right of and below the top-left of area. 1920 less 979 is 941, which halves to 470.
// Over the main window, 100 + (979 − 502) / 2 gives 338. Off the top-left, −400 + 49 gives −351,
// which is moved to 0.
TEST(FormPlacement, CentredButNeverLeftOfOrAboveTheScreen)
{
    struct Case {
        const char* name;
        QSize size;
        QRect over;
        QRect area;
        QPoint expected;
    };
    const QRect screen(0, 0, 1920, 1080);
    const Case cases[] = {
        {"centred on the screen", {979, 789}, screen, screen, {470, 145}},
        {"screen with a top panel", {979, 789}, {0, 32, 1920, 1048}, {0, 32, 1920, 1048}, {470, 161}},
        {"screen smaller than the window", {979, 789}, {0, 0, 800, 600}, {0, 0, 800, 600}, {0, 0}},
        {"narrower only", {979, 400}, {0, 0, 800, 600}, {0, 0, 800, 600}, {0, 100}},
        {"over the main window", {502, 208}, {100, 50, 979, 789}, screen, {338, 340}},
        {"over a main window off the top-left", {502, 208}, {-400, -300, 600, 400}, screen, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(centredPosition(c.size, c.over, c.area), c.expected) << c.name;
}

namespace {

class FormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The first form at the screen's centre is the main window.
        main = std::make_unique<Form>(300, 200, Form::Position::ScreenCenter);
        // OnShow runs once the form is visible and passes the form as sender.
        main->OnShow = [this](QObject* sender) {
            EXPECT_EQ(sender, main.get());
            EXPECT_TRUE(main->isVisible());
            ++shows;
        };
    }
    std::unique_ptr<Form> main;
    int shows = 0;
    BoxRecorder boxes;
};

} // namespace

TEST_F(FormTest, IsFramelessWithAFixedClientSize)
{
    // Equal minimum and maximum sizes fix the client size.
    EXPECT_TRUE(main->windowFlags() & Qt::Window);
    EXPECT_TRUE(main->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(main->minimumSize(), QSize(300, 200));
    EXPECT_EQ(main->maximumSize(), QSize(300, 200));
}

TEST_F(FormTest, FirstShowingPlacesItOnTheScreenAndRunsOnShowOnce)
{
    main->show();
    // Only the first showing runs OnShow and centres the form. Hiding, reshowing, minimising and
    // restoring keep the moved position.
    EXPECT_EQ(shows, 1);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(main->pos(), centredPosition(QSize(300, 200), area, area));

    main->move(5, 5);
    main->hide();
    main->show();
    main->showMinimized();
    main->showNormal();
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(main->pos(), QPoint(5, 5));
}

TEST_F(FormTest, WindowLargerThanTheScreenGoesToItsTopLeft)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    Form big(area.width() + 200, area.height() + 100, Form::Position::ScreenCenter);
    big.show();
    // A form larger than the area goes to the area's top-left, never above or left of it.
    EXPECT_EQ(big.pos(), area.topLeft());
}

TEST_F(FormTest, SecondFormIsCentredOverTheMainWindow)
{
    main->show();
    main->move(40, 30);
    Form box(100, 50, Form::Position::MainFormCenter);
    box.show();
    // 40 + (300 − 100) / 2 = 140 and 30 + (200 − 50) / 2 = 105.
    EXPECT_EQ(box.pos(), QPoint(140, 105));
}

TEST_F(FormTest, OnShowExceptionGoesToTheErrorBox)
{
    main->OnShow = [](QObject*) { throw Exception("show failed"); };
    main->show();
    // The form stays shown even though OnShow threw.
    EXPECT_TRUE(main->isVisible());
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, "show failed.");
}

TEST_F(FormTest, ShowModalRunsALoopThatKeepsTimersGoingUntilTheFormCloses)
{
    main->show();
    Form box(100, 50, Form::Position::MainFormCenter);
    // Only the form's loop runs from the ticker's start to the close, so every tick
    // is its doing; the close waits for the fifth, however loaded the machine.
    int ticks = 0;
    bool modalWhileOpen = false;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (++ticks < 5)
            return;
        ticker.stop();
        modalWhileOpen = box.isVisible() && QApplication::activeModalWidget() == &box;
        box.close();
    });
    ticker.start(10);
    QTimer::singleShot(10000, &box, &Form::close); // a watchdog: a failure never hangs the suite
    box.showModal();
    EXPECT_TRUE(modalWhileOpen);
    // Exactly five ticks shows that the ticker stopped at the close and that showModal returned
    // right after it.
    EXPECT_EQ(ticks, 5);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(FormTest, ShowModalReturnsWhenTheFormIsDeleted)
{
    // Deleting the form from a timer inside its modal loop must end showModal.
    QPointer<Form> box = new Form(100, 50, Form::Position::MainFormCenter);
    QTimer::singleShot(50, box.data(), [&] { delete box.data(); });
    box->showModal();
    EXPECT_TRUE(box.isNull());
}

TEST_F(FormTest, MinimizeApplicationMinimisesTheMainWindow)
{
    main->show();
    Form other(100, 50, Form::Position::MainFormCenter);
    other.show();
    Form::minimizeApplication();
    EXPECT_TRUE(main->isMinimized());
    // Only the main window is minimised.
    EXPECT_FALSE(other.isMinimized());
}

TEST_F(FormTest, ClosingTheMainWindowEndsTheProgramWhateverOtherFormsExist)
{
    Form neverShown(100, 50, Form::Position::MainFormCenter);
    Form hidden(100, 50, Form::Position::MainFormCenter);
    hidden.show();
    hidden.hide();
    Form open(100, 50, Form::Position::MainFormCenter);
    main->show();
    open.show();
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(5000);
    QTimer::singleShot(50, main.get(), [this] { main->close(); });
    // exec must return 0 from the main window's close while never-shown, hidden and open forms
    // still exist. The watchdog exits with 1 to mark a hang.
    EXPECT_EQ(QApplication::exec(), 0) << "closing the main window did not end the loop";

    // Closing another form alone does not end it.
    main->show();
    open.show();
    QTimer::singleShot(50, &open, [&] { open.close(); });
    watchdog.start(300);
    // Here 1 is the expected result, because only the watchdog ends the loop.
    EXPECT_EQ(QApplication::exec(), 1);
}
