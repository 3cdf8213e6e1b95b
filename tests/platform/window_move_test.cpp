// The system's window move, asked for by a window's background.
#include "platform/Controls.h"
#include "platform/WindowMove.h"
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>
#include <vector>

using namespace platform;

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
    Drags, WindowMove,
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
