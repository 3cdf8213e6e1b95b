// Message boxes, the application title, and the rule that no handler's
// exception crosses the event loop.
#include "support/BoxRecorder.h"
#include "support/RealBox.h"
#include "platform/Application.h"
#include "platform/Exceptions.h"
#include <gtest/gtest.h>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <stdexcept>

using namespace platform;

// applicationTitleFor keeps the text before the first full stop, leaves its first character as it
// is and lowers the rest. MEASURETEMP.EXE gives Measuretemp, rodazod.v2.exe keeps its lower-case
// first letter, and a leading full stop leaves nothing.
TEST(ApplicationTitle, NameUpToTheFirstFullStopWithLaterLettersInLowerCase)
{
    const std::pair<QString, QString> cases[] = {
        {"Rodazod", "Rodazod"},
        {"MeasureTemp", "Measuretemp"},
        {"MEASURETEMP.EXE", "Measuretemp"},
        {"rodazod.v2.exe", "rodazod"},
        {"Ab-CD_9", "Ab-cd_9"},
        {".hidden", ""},
        {"", ""},
    };
    for (const auto& [file, title] : cases)
        EXPECT_EQ(applicationTitleFor(file), title) << file.toStdString();
    EXPECT_EQ(applicationTitle(), "tests_platform");
}

TEST(ApplicationObject, UsesTheWindowsFontFamily)
{
    // The application font and uiFontFamily must agree, and the family is pinned to one name so
    // that a change to either shows up here.
    EXPECT_EQ(QApplication::font().family(), uiFontFamily());
    EXPECT_EQ(uiFontFamily(), "DejaVu Sans");
}

// A full stop is added only when the last character's code is greater than that of '.' (0x2E). '?'
// is 0x3F and '/' is 0x2F, so they gain one. ')' 0x29, '-' 0x2D, ',' 0x2C and the quote 0x27 sort
// below it, '.' itself is equal, and an empty text has no last character.
TEST(StandardBoxes, ErrorBoxAppendsAFullStopAfterCharactersThatSortAfterIt)
{
    const std::pair<QString, QString> cases[] = {
        {"Can't Open the Port", "Can't Open the Port."},
        {"'' is not a valid floating point value", "'' is not a valid floating point value."},
        {"Already ended.", "Already ended."},
        {"Really?", "Really?."},
        {"path/", "path/."},
        {"12", "12."},
        {"(x)", "(x)"},
        {"minus-", "minus-"},
        {"comma,", "comma,"},
        {"quote'", "quote'"},
        {"", ""},
    };
    for (const auto& [message, shown] : cases) {
        // Each case gets a fresh recorder, so the single box counted is the one this case caused.
        BoxRecorder log;
        showErrorBox(message);
        ASSERT_EQ(log.boxes.size(), 1);
        const MessageBoxRequest& box = log.boxes[0];
        EXPECT_EQ(box.text, shown) << message.toStdString();
        EXPECT_EQ(box.title, applicationTitle());
        EXPECT_EQ(box.icon, MsgIcon::Error);
        EXPECT_EQ(box.buttons, QList<MsgButton>{MsgButton::OK});
    }
}

TEST(StandardBoxes, PlainMessageAndPrompt)
{
    BoxRecorder log;
    // showMessage carries no icon and the application title, while promptBox takes its icon from
    // the caller and titles its box Prompt.
    showMessage("Closing failed");
    promptBox("Saved", MsgIcon::Information);
    ASSERT_EQ(log.boxes.size(), 2);
    EXPECT_EQ(log.boxes[0].text, "Closing failed");
    EXPECT_EQ(log.boxes[0].title, applicationTitle());
    EXPECT_EQ(log.boxes[0].icon, MsgIcon::None);
    EXPECT_EQ(log.boxes[0].buttons, QList<MsgButton>{MsgButton::OK});
    EXPECT_EQ(log.boxes[1].text, "Saved");
    EXPECT_EQ(log.boxes[1].title, "Prompt");
    EXPECT_EQ(log.boxes[1].icon, MsgIcon::Information);
    EXPECT_EQ(log.boxes[1].buttons, QList<MsgButton>{MsgButton::OK});
}

TEST(StandardBoxes, ResponderGetsTheWholeRequestAndGivesTheAnswer)
{
    BoxRecorder log;
    // The responder answers Cancel rather than the request's default OK, so the returned value can
    // only have come from it.
    log.answer = [](const platform::MessageBoxRequest&) { return MsgButton::Cancel; };
    const MessageBoxRequest request{"Quit?", "Prompt", MsgIcon::Question, {MsgButton::OK, MsgButton::Cancel},
                                    MsgButton::OK};
    EXPECT_EQ(messageBox(request), MsgButton::Cancel);
    ASSERT_EQ(log.boxes.size(), 1);
    EXPECT_EQ(log.boxes[0].text, request.text);
    EXPECT_EQ(log.boxes[0].title, request.title);
    EXPECT_EQ(log.boxes[0].icon, request.icon);
    EXPECT_EQ(log.boxes[0].buttons, request.buttons);
    EXPECT_EQ(log.boxes[0].defaultButton, request.defaultButton);
}

// ---------------------------------------------------------------------------
// Exceptions

TEST(Dispatch, AbortIsSilentAndEveryOtherExceptionGoesToTheErrorBox)
{
    // Each case runs one handler through dispatch and lists the texts of the boxes it caused.
    // Abort shows no box, and an exception with a message shows that text with a full stop. A
    // thrown int has no message and shows Unknown exception. An empty std::function is neither
    // called nor reported.
    struct Case {
        const char* name;
        std::function<void()> handler;
        QStringList shown;
    };
    const Case cases[] = {
        {"no exception", [] {}, {}},
        {"silent abort", [] { Abort(); }, {}},
        {"layer exception", [] { throw ECommsError("Can't Open the Port"); }, {"Can't Open the Port."}},
        {"conversion", [] { throw EConvertError("'x' is not a valid integer value"); },
         {"'x' is not a valid integer value."}},
        {"standard exception", [] { throw std::runtime_error("disk full"); }, {"disk full."}},
        {"anything else", [] { throw 42; }, {"Unknown exception."}},
        {"empty handler", {}, {}},
    };
    for (const Case& c : cases) {
        BoxRecorder log;
        dispatch(c.handler);
        QStringList shown;
        for (const auto& box : log.boxes)
            shown << box.text;
        EXPECT_EQ(shown, c.shown) << c.name;
    }
}

namespace {
// Throws only for QEvent::User, so the object's other events reach QObject::event as usual.
class ThrowingObject : public QObject {
public:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User)
            throw Exception("from an event");
        return QObject::event(event);
    }
};
} // namespace

TEST(Dispatch, ApplicationCatchesWhatAnEventHandlerThrows)
{
    BoxRecorder log;
    ThrowingObject object;
    // The event is posted and then delivered inside processEvents, so the exception is thrown from
    // within the application's event delivery. The recorded box shows it was caught there instead
    // of ending the test program.
    QCoreApplication::postEvent(&object, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    ASSERT_EQ(log.boxes.size(), 1);
    EXPECT_EQ(log.boxes[0].text, "from an event.");
}

// ---------------------------------------------------------------------------
// The real box, answered from a timer while its loop runs

namespace {

// QMessageBox::button gives the base button class. The cast is needed to compare with
// defaultButton and to click, and it gives null when the box has no such button.
QPushButton* buttonOf(QMessageBox* box, QMessageBox::StandardButton which)
{
    return qobject_cast<QPushButton*>(box->button(which));
}

const MessageBoxRequest quitQuestion{"Are you sure?", "Prompt", MsgIcon::Question,
                                     {MsgButton::OK, MsgButton::Cancel}, MsgButton::OK};

} // namespace

TEST(RealMessageBox, IsModalAsAskedAndItsLoopKeepsTimersRunning)
{
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(10);
    int ticksWhileOpen = 0;
    // Only the box's loop runs from the ticker's start: every tick is its doing.
    RealBox answer([&](QMessageBox* box) {
        // The test expects the responder to run only once the second callback holds. A count of at
        // least five therefore proves the ticker fired inside the box's own loop.
        ticksWhileOpen = ticks;
        EXPECT_EQ(box->windowTitle(), "Prompt");
        EXPECT_EQ(box->text(), "Are you sure?");
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(box->buttons().size(), 2);
        EXPECT_EQ(box->defaultButton(), buttonOf(box, QMessageBox::Ok));
        buttonOf(box, QMessageBox::Cancel)->click();
    }, [&] { return ticks >= 5; });
    EXPECT_EQ(messageBox(quitQuestion), MsgButton::Cancel);
    EXPECT_GE(ticksWhileOpen, 5);
    // No modal widget may remain once the box has answered.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Escape answers Cancel when the box has one. The error box has only OK and must still close on
// Escape for showErrorBox to return.
TEST(RealMessageBox, EscapeAnswersCancelOrTheOnlyButton)
{
    {
        RealBox answer([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
        EXPECT_EQ(messageBox(quitQuestion), MsgButton::Cancel);
    }
    {
        RealBox answer([](QMessageBox* box) {
            EXPECT_EQ(box->icon(), QMessageBox::Critical);
            EXPECT_EQ(box->text(), "Broken <b>tag</b>.");
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            QTest::keyClick(box, Qt::Key_Escape);
        });
        // The text is shown as plain text, so the tags appear literally. It gains a full stop
        // because '>' (0x3E) sorts after '.'.
        showErrorBox("Broken <b>tag</b>");
    }
    {
        RealBox answer([](QMessageBox* box) { buttonOf(box, QMessageBox::Ok)->click(); });
        EXPECT_EQ(messageBox(quitQuestion), MsgButton::OK);
    }
}

TEST(RealMessageBox, SurvivesItsParentBeingDeletedWhileOpen)
{
    QPointer<QWidget> window = new QWidget;
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    RealBox answer([&](QMessageBox* box) {
        // The box is parented to the active window. Deleting that window while the box's loop runs
        // deletes the box with it, and messageBox then answers None.
        EXPECT_EQ(box->parentWidget(), window.data());
        delete window.data();
    });
    EXPECT_EQ(messageBox(quitQuestion), MsgButton::None);
    EXPECT_TRUE(window.isNull());
}
