// The borderless window's own handling: pressed buttons, quit, About box, help.
#include "support/Fixtures.h"
#include "support/LoggerSimulator.h"
#include "AboutUnt.h"
#include "platform/PortList.h"
#include "platform/Services.h"
#include "platform/SystemColours.h"
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimeZone>
#include <QTimer>

using platform::MessageBoxRequest;
using platform::MsgButton;
using platform::MsgIcon;

namespace {

// Position in the stack of its siblings: higher lies in front.
int stackIndex(const QWidget* widget)
{
    // Reads the widget's parent, so it only applies to widgets that have one.
    return widget->parentWidget()->children().indexOf(const_cast<QWidget*>(widget));
}

// The exact quit question that both quit tests compare against the recorded box.
const QString quitQuestion = QStringLiteral("Are you sure you want to quit the system?");

} // namespace

class WindowHandlingTest : public WindowTest {
protected:
    // Closes any port a test left open before the base teardown runs.
    void TearDown() override
    {
        if (w && w->Comm->PortHandle() != 0)
            w->Comm->ClosePort();
        WindowTest::TearDown();
    }
    void openPort(const LoggerSimulator& logger)
    {
        // An empty name means the simulator offers no port to open.
        ASSERT_FALSE(logger.portName().isEmpty());
        w->Comm->CommName = logger.portName();
        w->Comm->OpenPort();
        // A nonzero handle is how these tests know the port opened.
        ASSERT_NE(w->Comm->PortHandle(), 0);
    }
};

// Cancel changes nothing. Exactly one box is recorded, showing the question with title "Prompt", a
// question icon, and OK and Cancel with OK as default. The window stays visible, the port stays
// open, and both timers keep their state.
TEST_F(WindowHandlingTest, QuitAsksFirstAndCancelChangesNothing)
{
    LoggerSimulator logger;
    openPort(logger);
    // Timer states are taken before the click so the test can compare them after it.
    const bool readTimer = w->tmrRead->enabled();
    const bool clockTimer = w->tmrSysTime->enabled();
    // The recorder answers Escape as the real box does: with Cancel.
    boxes.answer = [](const MessageBoxRequest&) { return MsgButton::Cancel; };

    QTest::mouseClick(w->imgClose, Qt::LeftButton);

    ASSERT_EQ(boxes.boxes.size(), 1);
    const MessageBoxRequest& box = boxes.boxes.first();
    EXPECT_EQ(box.text.toStdString(), quitQuestion.toStdString());
    EXPECT_EQ(box.title.toStdString(), "Prompt");
    EXPECT_EQ(box.icon, MsgIcon::Question);
    EXPECT_EQ(box.buttons, QList<MsgButton>({MsgButton::OK, MsgButton::Cancel}));
    EXPECT_EQ(box.defaultButton, MsgButton::OK);
    EXPECT_TRUE(w->isVisible());
    EXPECT_NE(w->Comm->PortHandle(), 0);
    EXPECT_EQ(w->tmrRead->enabled(), readTimer);
    EXPECT_EQ(w->tmrSysTime->enabled(), clockTimer);
}

TEST_F(WindowHandlingTest, QuitWithOkClosesThePortWaitsAndClosesTheWindow)
{
    // Run once with an open port and once without; in both rounds quitting must close any port and
    // hide the window.
    for (const bool portOpen : {true, false}) {
        SCOPED_TRACE(portOpen ? "port open" : "port closed");
        LoggerSimulator logger;
        if (portOpen)
            openPort(logger);
        w->show();
        // Clears earlier rounds' boxes so only this round's texts are compared.
        boxes.boxes.clear();
        QElapsedTimer elapsed;
        elapsed.start();

        // Calls the click handler directly, not through a mouse click.
        w->imgCloseClick(w->imgClose);

        // At least 100 ms must pass between the call and its return.
        EXPECT_GE(elapsed.elapsed(), 100);
        EXPECT_EQ(w->Comm->PortHandle(), 0);
        EXPECT_FALSE(w->isVisible());
        // The boxes are joined with line breaks, so any box besides the question makes the strings
        // differ.
        EXPECT_EQ(boxes.texts().join("\n").toStdString(), quitQuestion.toStdString());
    }
}

// Two rounds each open About with a click, which blocks in the box's modal loop. A 20 ms timer
// running inside that loop inspects the box, sets the clock, waits for the main window's clock to
// tick, and then closes the box with Back.
TEST_F(WindowHandlingTest, AboutBoxIsFreshCentredAndVeilsTheWindowWhileOpen)
{
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // 31 in the first round and 32 in the second, so the seconds text left from round 0 cannot
        // satisfy round 1.
        const int second = 31 + round;
        QPointer<TAboutFrm> seen;
        bool boxSeen = false, veilShown = false, veilPlaced = false, backPressedShown = false, ticked = false;
        QRect boxPlace;
        // Watches from inside the box's modal loop, then closes it with its Back button.
        QTimer probe;
        QElapsedTimer open;
        probe.setInterval(20);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            if (!seen) {
                // Finds the first visible About window among the top-level widgets.
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (auto* box = qobject_cast<TAboutFrm*>(top); box && box->isVisible())
                        seen = box;
                if (!seen)
                    return;
                boxSeen = true;
                veilShown = w->imgTran->isVisible();
                // The veil must lie above the read button and the main picture, and below the
                // group box.
                veilPlaced = stackIndex(w->imgTran) > stackIndex(w->imgRead)
                             && stackIndex(w->imgTran) > stackIndex(w->img1)
                             && stackIndex(w->imgTran) < stackIndex(w->grb1);
                backPressedShown = seen->imgBack0->isVisible();
                boxPlace = seen->frameGeometry();
                // Fixes the clock at 10:20:31 or :32 UTC; only the seconds are compared, and the
                // zone leaves them unchanged.
                platform::setFixedUtc(QDateTime(QDate(2024, 6, 15), QTime(10, 20, second), QTimeZone::utc()));
                open.start();
            }
            ticked = w->cbbSystemTimeS->text() == QString::number(second);
            // Closes the box once the tick shows, or after 3 seconds so a stalled clock cannot
            // hang the test.
            if (ticked || open.elapsed() > 3000) {
                probe.stop();
                QTest::mouseClick(seen->imgBack, Qt::LeftButton);
            }
        });
        probe.start();

        QTest::mouseClick(w->imgAbout, Qt::LeftButton);

        ASSERT_TRUE(boxSeen) << "the box was never seen open";
        EXPECT_TRUE(veilShown);
        EXPECT_TRUE(veilPlaced);
        // A box used again would still have the pressed picture hidden by the last Back click.
        EXPECT_TRUE(backPressedShown);
        EXPECT_TRUE(ticked) << "the clock stood still under the box";
        // Matches the 502 by 208 size of the About window's main picture.
        EXPECT_EQ(boxPlace.size(), QSize(502, 208));
        // Centres may differ by 2 pixels in Manhattan distance; an offset of (1, 1) gives 2.
        EXPECT_LE((boxPlace.center() - w->frameGeometry().center()).manhattanLength(), 2);
        // QPointer turns null once the box is destroyed, so a box kept for reuse fails here.
        EXPECT_TRUE(seen.isNull()) << "the box outlived its display";
        EXPECT_FALSE(w->imgTran->isVisible());
        EXPECT_TRUE(boxes.boxes.isEmpty());
    }
}

// Seen in pixels: the veil dims the pictures around the groups and nothing inside them.
TEST_F(WindowHandlingTest, AboutVeilDimsThePicturesButNotTheGroups)
{
    // One tick by hand, so both grabs show the same fixed time.
    w->tmrSysTimeTimer(w->tmrSysTime); // the clock stands still, fixed as it is
    const QImage before = w->grab().toImage();
    QImage under;
    QTimer probe;
    // Grabs the main window once the box is visible, then closes the box with its Back button.
    QObject::connect(&probe, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<TAboutFrm*>(top); box && box->isVisible()) {
                probe.stop();
                under = w->grab().toImage();
                QTest::mouseClick(box->imgBack, Qt::LeftButton);
            }
    });
    probe.start(20);
    QTest::mouseClick(w->imgAbout, Qt::LeftButton);
    ASSERT_FALSE(under.isNull()) << "the box was never seen open";

    // Each group's pixels under the veil must equal the pixels before it.
    for (const GroupBox* group : {w->grb1, w->grp3, w->grp2, w->grp1})
        EXPECT_TRUE(under.copy(group->geometry()) == before.copy(group->geometry()))
            << group->objectName().toStdString() << " changed under the veil";
    // Beside a caption, and on the card's margin between the groups' edge and the picture's blue.
    for (const QPoint at : {w->grb1->geometry().topLeft() + QPoint(700, 8), QPoint(156, 300)})
        EXPECT_EQ(before.pixelColor(at).name().toStdString(), platform::menuColour().name().toStdString())
            << "at " << at.x() << "," << at.y();
    // The veil's colour at 63 of 255 over what was there.
    const QColor veil(174, 166, 166);
    // Blends 192/255 of the old channel with 63/255 of the veil, using integer division. For
    // example, red 255 under veil red 174 gives (48960 + 10962) / 255 = 234.
    const auto dimmed = [&](int was, int shade) { return (was * 192 + shade * 63) / 255; };
    // Three points on the title band, each channel within 2 of the blend.
    for (const QPoint at : {QPoint(400, 20), QPoint(700, 60), QPoint(960, 85)}) {
        const QColor was = before.pixelColor(at), is = under.pixelColor(at);
        SCOPED_TRACE(QStringLiteral("title band at %1,%2").arg(at.x()).arg(at.y()).toStdString());
        EXPECT_NEAR(is.red(), dimmed(was.red(), veil.red()), 2);
        EXPECT_NEAR(is.green(), dimmed(was.green(), veil.green()), 2);
        EXPECT_NEAR(is.blue(), dimmed(was.blue(), veil.blue()), 2);
    }
}

TEST_F(WindowHandlingTest, RightPressLeavesTheReadButtonPressedUntilTheNextClick)
{
    // The port source returns an empty list, so a read finds no port.
    platform::setSerialPortNamesSource([] { return std::optional<QStringList>(QStringList{}); });
    // A right press and release shows the pressed picture above the read button and below grb1,
    // and starts no read.
    QTest::mousePress(w->imgRead, Qt::RightButton);
    QTest::mouseRelease(w->imgRead, Qt::RightButton);

    EXPECT_TRUE(w->imgRead0->isVisible());
    EXPECT_GT(stackIndex(w->imgRead0), stackIndex(w->imgRead));
    EXPECT_LT(stackIndex(w->imgRead0), stackIndex(w->grb1));
    EXPECT_TRUE(boxes.boxes.isEmpty());

    // A left click on the pressed picture hides it and runs the read, which reports that no device
    // was found.
    QTest::mouseClick(w->imgRead0, Qt::LeftButton);

    EXPECT_FALSE(w->imgRead0->isVisible());
    EXPECT_EQ(boxes.texts().join("\n").toStdString(), "No device detected!") << "the read did not run";
    // Puts back the default port source for later tests.
    platform::setSerialPortNamesSource({});
}

TEST_F(WindowHandlingTest, PressOnSaveReleasedOutsideSavesNothingAndStaysPressed)
{
    // Pressing at (38, 38), the centre of the 76-pixel picture, and releasing at (120, 38), past
    // its right edge, starts no save and leaves the pressed picture on top.
    QTest::mousePress(w->imgSave, Qt::LeftButton, {}, QPoint(38, 38));
    QTest::mouseRelease(w->imgSave, Qt::LeftButton, {}, QPoint(120, 38));

    EXPECT_TRUE(w->imgSave0->isVisible());
    EXPECT_GT(stackIndex(w->imgSave0), stackIndex(w->imgSave));
    EXPECT_TRUE(boxes.boxes.isEmpty()) << "a save ran";
}

TEST_F(WindowHandlingTest, HelpOpensTheDocumentBesideTheProgramWithNoMessageOfOurs)
{
    QStringList opened;
    // The handler records each path instead of opening it.
    platform::setShellOpenHandler([&](const QString& path) { opened << path; });

    QTest::mouseClick(w->imgHelp, Qt::LeftButton);

    // Resets the handler before the checks, so a failing check cannot leave it set.
    platform::setShellOpenHandler({});
    // Exactly one path is opened: Help.pdf in the program's own directory.
    EXPECT_EQ(opened.join("\n").toStdString(),
              (QCoreApplication::applicationDirPath() + "/Help.pdf").toStdString());
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_TRUE(w->isVisible());
}
