// The link when things go wrong, with the real serial component and a logger
// on a pseudo-terminal: the logger vanishes in the middle of a reply or of a
// save, garbage pours in while a box is open, a reply comes under the quit
// question. Afterwards the program must sit idle with the port closed, have
// sent nothing half-built, and read a working logger again.
#include "support/CpuTime.h"
#include "support/Fixtures.h"
#include "support/LoggerSimulator.h"
#include "platform/Exceptions.h"
#include "platform/PortList.h"
#include "platform/Services.h"
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QTimer>
#include <memory>

using platform::MessageBoxRequest;
using platform::MsgButton;

namespace {

const QByteArray readRequest = QByteArray::fromHex("aa55140111" "26aa");
const QString quitQuestion = QStringLiteral("Are you sure you want to quit the system?");

// Serial number RDZ000123, log interval 0:05:00, stop by button, start right
// now, UTC+08:00, trip "Cold chain", no alarm.
QByteArray loggerSettings()
{
    QByteArray block(204, '\0');
    block.replace(0, 9, "RDZ000123");
    block[14] = '\x05';
    block[18] = '\x01';
    block[31] = '\x08';
    block.replace(54, 10, "Cold chain");
    return block;
}

std::unique_ptr<LoggerSimulator> workingLogger()
{
    auto logger = std::make_unique<LoggerSimulator>();
    logger->settings = loggerSettings();
    return logger;
}

// Whether this process still holds a descriptor on the port of a logger that
// has vanished.
bool heldOpen(const QString& path)
{
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo& fd : fds.entryInfoList(QDir::System | QDir::NoDotAndDotDot)) {
        const QString target = fd.symLinkTarget();
        if (target == path || target.startsWith(path + QLatin1Char(' ')))
            return true;
    }
    return false;
}

// A whole frame of the link: the read request or a write message of 210 bytes.
bool wholeFrame(const QByteArray& frame)
{
    return frame == readRequest || (frame.size() == 210 && frame.startsWith(QByteArray::fromHex("aa5595cc")));
}

} // namespace

class LinkFaultTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The logger of the moment; none once it has vanished.
        platform::setSerialPortNamesSource([this] {
            return std::optional<QStringList>(logger->portName().isEmpty() ? QStringList()
                                                                           : QStringList{logger->portName()});
        });
    }

    void vanish() { logger->disappear(); }

    void TearDown() override
    {
        platform::setWaitHandler({});
        platform::setSerialPortNamesSource({});
        if (w->Comm->PortHandle() != 0)
            w->Comm->ClosePort();
        WindowTest::TearDown();
    }

    // A Read click; while no logger is known its search probes the first port
    // at once instead of three seconds later.
    void read()
    {
        platform::dispatch([this] { w->imgReadClick(w->imgRead); });
        if (w->tmrRead->enabled())
            platform::dispatch([this] { w->tmrReadTimer(w->tmrRead); });
    }

    void save()
    {
        platform::dispatch([this] { w->imgSaveClick(w->imgSave); });
    }

    void readSucceeds()
    {
        boxes.boxes.clear();
        read();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.boxes.isEmpty(); }, 3000)) << "no answer to Read";
        EXPECT_EQ(boxes.texts(), QStringList{"Read Success"});
        EXPECT_EQ(w->edtSerialNumber->text(), "RDZ000123");
        EXPECT_EQ(w->PortName, logger->portName());
        EXPECT_EQ(w->Comm->PortHandle(), 0);
    }

    // After a fault the process stays idle over a second, and the port it used is closed.
    void expectIdleAndClosed(const QString& usedPort)
    {
        const double before = processCpuSeconds();
        QTest::qWait(1000);
        EXPECT_LT(processCpuSeconds() - before, 0.3) << "busy after the fault";
        EXPECT_EQ(w->Comm->PortHandle(), 0);
        EXPECT_FALSE(logger->portName().isEmpty() ? heldOpen(usedPort) : logger->portOpen());
    }

    // ... and a Read of a working logger succeeds.
    void expectRecovered(const QString& usedPort)
    {
        expectIdleAndClosed(usedPort);
        boxes.answer = {};
        logger = workingLogger();
        readSucceeds();
        EXPECT_EQ(logger->frames, QList<QByteArray>{readRequest});
    }

    std::unique_ptr<LoggerSimulator> logger = workingLogger();
};

TEST_F(LinkFaultTest, LoggerVanishesInTheMiddleOfAReply)
{
    logger->answer = LoggerSimulator::Answer::Silent;
    read();
    ASSERT_TRUE(logger->waitForFrames(1));
    // Well inside the 200 ms of silence that would end the chunk.
    logger->sendRaw(logger->settingsReply().left(100));
    QTest::qWait(50);
    const QString port = logger->devicePath();
    vanish();

    QTest::qWait(500);
    // What came is no reply; the port went with the device, and nothing is shown.
    EXPECT_EQ(boxes.texts(), QStringList());
    EXPECT_FALSE(w->DeviceFound);
    expectRecovered(port);
}

struct SaveVanishCase {
    const char* name;
    bool beforeTheWriteGoesOut;  // else after the logger has it, before its acknowledgement
};

void PrintTo(const SaveVanishCase& c, std::ostream* os) { *os << c.name; }

class LoggerVanishesDuringASave : public LinkFaultTest, public ::testing::WithParamInterface<SaveVanishCase> {};

TEST_P(LoggerVanishesDuringASave, NothingIsShownAndTheNextSaveCannotOpenThePort)
{
    readSucceeds();
    boxes.boxes.clear();
    const QString port = logger->devicePath();
    logger->answer = LoggerSimulator::Answer::Silent;
    bool vanished = false;
    if (GetParam().beforeTheWriteGoesOut) {
        // The save's wait between opening the port and sending.
        platform::setWaitHandler([&](int) {
            if (!vanished) {
                vanished = true;
                vanish();
            }
        });
        save();
        platform::setWaitHandler({});
        ASSERT_TRUE(vanished);
    } else {
        save();
        ASSERT_TRUE(logger->waitForFrames(2));
        vanish();
    }
    const QList<QByteArray> received = logger->frames;
    QTest::qWait(500);

    EXPECT_EQ(boxes.texts(), QStringList());
    EXPECT_EQ(received.size(), GetParam().beforeTheWriteGoesOut ? 1 : 2);
    for (const QByteArray& frame : received)
        EXPECT_TRUE(wholeFrame(frame)) << frame.toHex().toStdString();

    // The port has gone: the next save says so, and sends nothing anywhere.
    save();
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes.first().text, "Can't Open the Port.");
    EXPECT_EQ(boxes.boxes.first().icon, platform::MsgIcon::Error);
    EXPECT_EQ(logger->frames, received);
    expectRecovered(port);
}

INSTANTIATE_TEST_SUITE_P(LinkFault, LoggerVanishesDuringASave,
                         ::testing::Values(SaveVanishCase{"BeforeTheWriteGoesOut", true},
                                           SaveVanishCase{"BeforeTheAcknowledgement", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinkFaultTest, GarbagePoursInWhileABoxIsOpen)
{
    logger->answer = LoggerSimulator::Answer::Silent;
    read();
    ASSERT_TRUE(logger->waitForFrames(1));
    const QString port = logger->devicePath();
    // Without a pause of 200 ms, so chunks end at 2048 bytes; never 0xAA, so
    // nothing in it can pass for a frame.
    QByteArray garbage(64, '\0');
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char(i * 5 % 0x80);
    QTimer pour;
    QObject::connect(&pour, &QTimer::timeout, [&] {
        if (logger->portOpen())
            logger->sendRaw(garbage);
    });
    pour.start(10);
    // The first box stays open for a while and sees more chunks come under it.
    int open = 0;
    int underAnOpenBox = 0;
    boxes.answer = [&](const MessageBoxRequest&) {
        if (open > 0) {
            ++underAnOpenBox;
            return MsgButton::OK;
        }
        ++open;
        QTest::qWait(1500);
        --open;
        return MsgButton::OK;
    };

    // Returns once the first box's handler is done.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.boxes.isEmpty(); }, 3000));
    pour.stop();

    // The chunk under the box is handled at once with its own box; its clean-up
    // closes the port, and no more comes in.
    EXPECT_EQ(underAnOpenBox, 1);
    EXPECT_EQ(boxes.texts(), QStringList({"Data Check Error", "Data Check Error"}));
    EXPECT_EQ(logger->frames, QList<QByteArray>{readRequest});
    expectRecovered(port);
}

struct QuitCase {
    const char* name;
    MsgButton answer;
};

void PrintTo(const QuitCase& c, std::ostream* os) { *os << c.name; }

class ReplyUnderTheQuitQuestion : public LinkFaultTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(ReplyUnderTheQuitQuestion, IsHandledAndClosesThePort)
{
    logger->answer = LoggerSimulator::Answer::Silent;
    read();
    ASSERT_TRUE(logger->waitForFrames(1));
    const QString port = logger->devicePath();
    boxes.answer = [&](const MessageBoxRequest& box) {
        if (box.text == quitQuestion) {
            logger->sendRaw(logger->settingsReply());
            EXPECT_TRUE(QTest::qWaitFor([&] { return boxes.boxes.size() > 1; }, 3000));
            return GetParam().answer;
        }
        return MsgButton::OK;
    };

    platform::dispatch([this] { w->imgCloseClick(w->imgClose); });

    EXPECT_EQ(boxes.texts(), QStringList({quitQuestion, "Read Success"}));
    EXPECT_EQ(w->edtSerialNumber->text(), "RDZ000123");
    EXPECT_EQ(w->isVisible(), GetParam().answer != MsgButton::OK);
    if (GetParam().answer == MsgButton::OK)
        expectIdleAndClosed(port);
    else
        expectRecovered(port);
}

INSTANTIATE_TEST_SUITE_P(LinkFault, ReplyUnderTheQuitQuestion,
                         ::testing::Values(QuitCase{"Ok", MsgButton::OK}, QuitCase{"Cancel", MsgButton::Cancel}),
                         [](const auto& info) { return std::string(info.param.name); });
