// The operating-system services: the clock tests can fix, blocking waits, the
// shell's open and the window move.
#include "platform/Controls.h"
#include "platform/Services.h"
#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QTest>
#include <QTimeZone>
#include <QTimer>
#include <QWindow>
#include <vector>

using namespace platform;

TEST(Clock, FixedUtcAndTheSameMomentInLocalTime)
{
    const QDateTime fixed(QDate(2024, 6, 15), QTime(10, 20, 30), QTimeZone::utc());
    setFixedUtc(fixed);
    EXPECT_EQ(currentUtc(), fixed);
    EXPECT_EQ(currentUtc().timeSpec(), Qt::UTC);
    EXPECT_EQ(currentLocalTime().timeSpec(), Qt::LocalTime);
    EXPECT_EQ(currentLocalTime().toUTC(), fixed);
    // A fixed time given in another zone is the same moment.
    setFixedUtc(fixed.toOffsetFromUtc(3600));
    EXPECT_EQ(currentUtc().time(), QTime(10, 20, 30));
    setFixedUtc(std::nullopt);
    EXPECT_LE(qAbs(currentUtc().secsTo(QDateTime::currentDateTimeUtc())), 2);
}

TEST(Wait, BlocksTheThreadWithoutDispatchingAnything)
{
    bool fired = false;
    QObject context;
    QTimer::singleShot(0, &context, [&] { fired = true; });
    QElapsedTimer clock;
    clock.start();
    waitMs(100);
    EXPECT_GE(clock.elapsed(), 100);
    EXPECT_FALSE(fired);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired; }, 1000));
}

TEST(ShellOpen, TestHandlerSeesThePath)
{
    QStringList opened;
    setShellOpenHandler([&](const QString& path) { opened << path; });
    shellOpen("/opt/tool/Help.pdf");
    setShellOpenHandler({});
    EXPECT_EQ(opened, QStringList{"/opt/tool/Help.pdf"});
}

// A window whose background asks for the move on every movement, with or without
// a button, as the main window's does. The window manager takes the release
// during its move, so Qt goes on reporting the button as held: every movement
// after the first of a press must ask for nothing.
struct WindowMoveCase {
    const char* name;
    struct Step {
        enum { Press, RightPress, Move, Release } action;
        QPoint at;
    };
    std::vector<Step> steps;
    std::vector<QPoint> movesFrom; // press points, window coordinates
};

void PrintTo(const WindowMoveCase& c, std::ostream* os) { *os << c.name; }

class WindowMove : public ::testing::TestWithParam<WindowMoveCase> {
protected:
    void SetUp() override
    {
        window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        window.setGeometry(120, 90, 200, 150);
        background->setGeometry(window.rect());
        background->OnMouseMove = [this](QObject*, Qt::KeyboardModifiers, int, int) { startWindowMove(&window); };
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        setWindowMoveHandler([this](QWidget* moved, const QPoint& pressedAt) {
            EXPECT_EQ(moved, &window);
            moves.push_back(pressedAt);
        });
    }

    void TearDown() override
    {
        setWindowMoveHandler({});
        // The test's button state outlives the window.
        if (QGuiApplication::mouseButtons() & Qt::LeftButton)
            QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, QPoint(1, 1));
    }

    QWidget window;
    Picture* background = new Picture(QString(), &window);
    std::vector<QPoint> moves; // global
};

TEST_P(WindowMove, OnceForEachLeftPressFromWhereItWentDown)
{
    QWindow* handle = window.windowHandle();
    for (const WindowMoveCase::Step& step : GetParam().steps) {
        switch (step.action) {
        case WindowMoveCase::Step::Press: QTest::mousePress(handle, Qt::LeftButton, {}, step.at); break;
        case WindowMoveCase::Step::RightPress: QTest::mousePress(handle, Qt::RightButton, {}, step.at); break;
        case WindowMoveCase::Step::Move: QTest::mouseMove(handle, step.at); break;
        case WindowMoveCase::Step::Release: QTest::mouseRelease(handle, Qt::LeftButton, {}, step.at); break;
        }
    }
    if (QGuiApplication::mouseButtons() & Qt::RightButton)
        QTest::mouseRelease(handle, Qt::RightButton, {}, QPoint(1, 1));
    std::vector<QPoint> expected;
    for (const QPoint& at : GetParam().movesFrom)
        expected.push_back(window.mapToGlobal(at));
    EXPECT_EQ(moves, expected);
}

using Step = WindowMoveCase::Step;
INSTANTIATE_TEST_SUITE_P(
    Services, WindowMove,
    ::testing::Values(
        WindowMoveCase{"NoButton", {{Step::Move, {5, 5}}, {Step::Move, {60, 40}}}, {}},
        WindowMoveCase{"OneDrag",
                       {{Step::Move, {5, 5}},
                        {Step::Press, {10, 12}},
                        {Step::Move, {30, 24}},
                        {Step::Move, {50, 36}},
                        {Step::Move, {90, 60}}},
                       {{10, 12}}},
        WindowMoveCase{"EachPressAgain",
                       {{Step::Press, {10, 12}},
                        {Step::Move, {30, 24}},
                        {Step::Release, {30, 24}},
                        {Step::Move, {40, 30}},
                        {Step::Press, {70, 50}},
                        {Step::Move, {75, 52}}},
                       {{10, 12}, {70, 50}}},
        WindowMoveCase{"ReleasedBeforeMoving",
                       {{Step::Press, {10, 12}}, {Step::Release, {10, 12}}, {Step::Move, {30, 24}}},
                       {}},
        WindowMoveCase{"RightButton", {{Step::RightPress, {10, 12}}, {Step::Move, {30, 24}}}, {}}),
    [](const ::testing::TestParamInfo<WindowMoveCase>& info) { return std::string(info.param.name); });
