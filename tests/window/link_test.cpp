// The search for the logger and the serial link, through the real serial
// component, with simulated loggers on pseudo-terminals.
#include "support/Fixtures.h"
#include "support/LoggerSimulator.h"
#include "platform/Exceptions.h"
#include "platform/PortList.h"
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using platform::MsgIcon;
using Answer = LoggerSimulator::Answer;

namespace {

const QByteArray readRequest = QByteArray::fromHex("aa5514011126aa");

QByteArray settingsWithSerial(const char* serial)
{
    QByteArray block(204, '\0');
    block.replace(0, 9, serial);
    return block;
}

} // namespace

class LinkTest : public WindowTest {
protected:
    void TearDown() override
    {
        WindowTest::TearDown();
        platform::setSerialPortNamesSource({});
    }

    // A name that sorts as the test wants, for the simulator's port.
    QString named(const LoggerSimulator& logger, const QString& name)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(QFile::link(logger.portName(), path));
        return path;
    }

    void listPorts(const QStringList& names)
    {
        platform::setSerialPortNamesSource([names] { return std::optional<QStringList>(names); });
    }

    void read() { platform::dispatch([this] { w->imgReadClick(w->imgRead); }); }
    void save() { platform::dispatch([this] { w->imgSaveClick(w->imgSave); }); }

    // A tick of the read timer, driven by the test; the real timer is restarted
    // so that it does not tick as well. The request then goes out.
    void tick()
    {
        if (w->tmrRead->enabled()) {
            w->tmrRead->setEnabled(false);
            w->tmrRead->setEnabled(true);
        }
        w->tmrReadTimer(w->tmrRead);
        QTest::qWait(100);
    }

    bool waitForBoxes(int count, int timeoutMs = 3000)
    {
        return QTest::qWaitFor([&] { return boxes.boxes.size() >= count; }, timeoutMs);
    }

    void expectPrompt(int index, const char* text, MsgIcon icon)
    {
        ASSERT_GT(boxes.boxes.size(), index);
        EXPECT_EQ(boxes.boxes[index].text, QString::fromLatin1(text));
        EXPECT_EQ(boxes.boxes[index].title, QStringLiteral("Prompt"));
        EXPECT_EQ(boxes.boxes[index].icon, icon);
        EXPECT_EQ(boxes.boxes[index].buttons, QList<platform::MsgButton>{platform::MsgButton::OK});
    }

    // Runs a search of the listed ports until the one at position index answers.
    void findLoggerAt(int index)
    {
        read();
        for (int i = 0; i <= index; ++i)
            tick();
        ASSERT_TRUE(waitForBoxes(1));
        expectPrompt(0, "Read Success", MsgIcon::Information);
        boxes.boxes.clear();
        QTest::qWait(50);
    }

    QTemporaryDir dir;
};

TEST(PortListOrder, SortedCaseInsensitivelyAndStably)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case { QStringList system, expected; } cases[] = {
        {{"COM3", "COM1", "COM10", "COM2"}, {"COM1", "COM10", "COM2", "COM3"}},
        {{"ttyUSB0", "ttyS0", "ttyACM0"}, {"ttyACM0", "ttyS0", "ttyUSB0"}},
        {{"com2", "COM10", "Com1"}, {"Com1", "COM10", "com2"}},
        {{"ttyS1", "TTYS1", "ttys1", "TtyS0"}, {"TtyS0", "ttyS1", "TTYS1", "ttys1"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        platform::setSerialPortNamesSource([&] { return std::optional<QStringList>(c.system); });
        QStringList list{"stale"};
        GetSerialPortList(list);
        EXPECT_EQ(list, c.expected) << c.system.join(' ').toStdString();
    }

    platform::setSerialPortNamesSource([] { return std::optional<QStringList>(); });
    QStringList list{"COM1", "COM2"};
    GetSerialPortList(list);
    EXPECT_EQ(list, (QStringList{"COM1", "COM2"})) << "a failed listing keeps the list";

    platform::setSerialPortNamesSource({});
    QLocale::setDefault(saved);
}

TEST_F(LinkTest, SearchProbesOnePortEveryThreeSeconds)
{
    LoggerSimulator first, second, third;
    first.answer = second.answer = Answer::Silent;
    third.settings = settingsWithSerial("LG2024001");
    const QString com1 = named(first, "COM1"), com10 = named(second, "COM10"), com2 = named(third, "COM2");
    listPorts({com2, com10, com1});

    const qint64 click = LoggerSimulator::nowMs();
    read();
    EXPECT_TRUE(w->tmrRead->enabled());

    ASSERT_TRUE(first.waitForFrames(1, 4000));
    EXPECT_TRUE(first.portOpen());
    EXPECT_FALSE(second.portOpen());
    EXPECT_FALSE(third.portOpen());
    ASSERT_TRUE(second.waitForFrames(1, 4000));
    EXPECT_FALSE(first.portOpen());
    EXPECT_TRUE(second.portOpen());
    EXPECT_FALSE(third.portOpen());
    ASSERT_TRUE(third.waitForFrames(1, 4000));
    ASSERT_TRUE(waitForBoxes(1));

    const LoggerSimulator* loggers[] = {&first, &second, &third};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(loggers[i]->frames, QList<QByteArray>{readRequest});
        const qint64 after = loggers[i]->frameTimes[0] - click;
        // The timer may run a little early; a loaded machine makes it late.
        EXPECT_GE(after, 3000 * (i + 1) - 250) << "port " << i;
        EXPECT_LE(after, 3000 * (i + 1) + 1200) << "port " << i;
    }
    expectPrompt(0, "Read Success", MsgIcon::Information);
    EXPECT_EQ(boxes.boxes.size(), 1);
    EXPECT_FALSE(w->tmrRead->enabled());
    EXPECT_TRUE(w->DeviceFound);
    EXPECT_EQ(w->PortName, com2);
    EXPECT_EQ(w->PortIndex, 2);
    EXPECT_EQ(w->edtSerialNumber->text(), QStringLiteral("LG2024001"));
    EXPECT_EQ(w->Comm->PortHandle(), 0);
    EXPECT_FALSE(third.portOpen());

    QTest::qWait(3300);  // the search is over: no further tick sends anything
    EXPECT_EQ(first.frames.size() + second.frames.size() + third.frames.size(), 3);
}

TEST_F(LinkTest, ReadWithoutPortsShowsNoDevice)
{
    listPorts({});
    read();
    ASSERT_EQ(boxes.boxes.size(), 1);
    expectPrompt(0, "No device detected!", MsgIcon::Warning);
    EXPECT_FALSE(w->tmrRead->enabled());
    EXPECT_FALSE(w->ManualRead);

    // A logger once known and then unplugged: the same message, nothing sent.
    boxes.boxes.clear();
    LoggerSimulator logger;
    listPorts({named(logger, "COM1")});
    findLoggerAt(0);
    listPorts({});
    read();
    ASSERT_EQ(boxes.boxes.size(), 1);
    expectPrompt(0, "No device detected!", MsgIcon::Warning);
    QTest::qWait(200);
    EXPECT_EQ(logger.frames.size(), 1);
}

TEST_F(LinkTest, KnownLoggerReadAsksItsPositionAndSaveItsName)
{
    LoggerSimulator silent, logger, other;
    silent.answer = Answer::Silent;
    logger.settings = settingsWithSerial("LG2024001");
    other.settings = settingsWithSerial("LG2024002");
    const QString com1 = named(silent, "COM1"), com3 = named(logger, "COM3"), com4 = named(other, "COM4");
    listPorts({com1, com3});
    findLoggerAt(1);
    EXPECT_EQ(w->PortName, com3);

    // The same position, now under another name: one request there, no search.
    listPorts({com1, com4});
    read();
    EXPECT_FALSE(w->tmrRead->enabled());
    ASSERT_TRUE(other.waitForFrames(1));
    EXPECT_EQ(other.frames, QList<QByteArray>{readRequest});
    ASSERT_TRUE(waitForBoxes(1));
    expectPrompt(0, "Read Success", MsgIcon::Information);
    EXPECT_EQ(w->edtSerialNumber->text(), QStringLiteral("LG2024002"));
    EXPECT_EQ(w->PortName, com4);
    EXPECT_EQ(silent.frames.size(), 1);

    // A list too short for the position: nothing sent, nothing shown.
    boxes.boxes.clear();
    listPorts({com1});
    QTest::qWait(50);
    read();
    QTest::qWait(400);
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_EQ(silent.frames.size(), 1);
    EXPECT_EQ(other.frames.size(), 1);
    EXPECT_EQ(w->Comm->PortHandle(), 0);
}

TEST_F(LinkTest, SaveWritesTheFrameToTheKnownPort)
{
    LoggerSimulator logger;
    logger.settings = settingsWithSerial("LG2024001");
    listPorts({named(logger, "COM1")});
    findLoggerAt(0);

    save();
    ASSERT_TRUE(logger.waitForFrames(2));
    const QByteArray frame = logger.frames[1];
    ASSERT_EQ(frame.size(), 210);
    EXPECT_EQ(frame.left(4), QByteArray::fromHex("aa5595cc"));
    std::uint8_t sum = 0;
    for (int i = 2; i <= 207; ++i)
        sum += std::uint8_t(frame[i]);
    EXPECT_EQ(std::uint8_t(frame[208]), sum);
    EXPECT_EQ(std::uint8_t(frame[209]), 0xAA);

    ASSERT_TRUE(waitForBoxes(1));
    expectPrompt(0, "Save Success", MsgIcon::Information);
    QTest::qWait(50);
    EXPECT_FALSE(logger.portOpen());
}

namespace {

// Two left clicks through the window, apartMs from the first release to the
// second press, with the event loop running in between as it does for a person:
// within the desktop's double-click interval the second press is a double click.
void clickTwice(QWindow* window, QPoint at, int apartMs)
{
    QTest::mouseClick(window, Qt::LeftButton, {}, at);
    // QTest moves its clock a whole interval on after every release; ours runs as the wait does.
    const int released = QTest::lastMouseTimestamp - QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QTest::qWait(apartMs);
    QTest::lastMouseTimestamp = released + apartMs;
    QTest::mouseClick(window, Qt::LeftButton, {}, at);
}

} // namespace

TEST_F(LinkTest, DoubleClickOnSaveSavesOnceAndTwoClicksTwice)
{
    LoggerSimulator logger;
    logger.settings = settingsWithSerial("LG2024001");
    listPorts({named(logger, "COM1")});
    findLoggerAt(0);
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const struct { const char* name; int apartMs; int writes; } cases[] = {
        {"double click", interval / 3, 1},
        {"two clicks slower than a double click", interval + 100, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        logger.frames.clear();
        clickTwice(w->windowHandle(), w->imgSave->geometry().center(), c.apartMs);
        logger.waitForFrames(c.writes);
        QTest::qWait(500);
        EXPECT_EQ(logger.frames.size(), c.writes);
        for (const QByteArray& frame : logger.frames)
            EXPECT_TRUE(frame.startsWith("\xAA\x55\x95")) << frame.toHex().toStdString();
        EXPECT_TRUE(w->imgSave0->isHidden()) << "the button stays pressed";
    }
}

TEST_F(LinkTest, SaveBeforeAnyReplyCannotOpenAPort)
{
    LoggerSimulator logger;
    listPorts({named(logger, "COM1")});
    w->edtSerialNumber->setText(QStringLiteral("LG2024001"));
    save();
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Can't Open the Port."));
    EXPECT_EQ(boxes.boxes[0].icon, MsgIcon::Error);
    QTest::qWait(300);
    EXPECT_TRUE(logger.frames.isEmpty());
    EXPECT_EQ(w->Comm->PortHandle(), 0);
}

TEST_F(LinkTest, SilentPortsAreLeftBehindAndTheTimerRunsOn)
{
    LoggerSimulator first, second;
    first.answer = second.answer = Answer::Silent;
    listPorts({named(first, "COM1"), named(second, "COM2")});
    read();
    tick();
    tick();
    EXPECT_EQ(first.frames.size(), 1);
    EXPECT_EQ(second.frames.size(), 1);
    EXPECT_FALSE(first.portOpen());

    tick();
    tick();
    EXPECT_EQ(w->PortIndex, 3);
    EXPECT_TRUE(w->tmrRead->enabled());
    EXPECT_TRUE(second.portOpen()) << "the last port probed stays open";
    EXPECT_EQ(first.frames.size() + second.frames.size(), 2);
    EXPECT_TRUE(boxes.boxes.isEmpty());

    // A new Read starts again with the first port.
    read();
    EXPECT_EQ(w->PortIndex, 0);
    tick();
    EXPECT_EQ(first.frames.size(), 2);

    w->edtSerialNumber->setText(QStringLiteral("LG2024001"));
    save();
    EXPECT_FALSE(w->tmrRead->enabled());
}

TEST_F(LinkTest, ReplySplitByAPauseFailsInBothParts)
{
    LoggerSimulator logger;
    logger.splitAt = 100;
    logger.splitPauseMs = 400;
    listPorts({named(logger, "COM1")});
    // The user reads each box for a while; the second part arrives meanwhile.
    boxes.answer = [](const platform::MessageBoxRequest&) {
        QTest::qWait(700);
        return platform::MsgButton::OK;
    };
    read();
    tick();
    ASSERT_TRUE(waitForBoxes(2, 4000));
    QTest::qWait(800);
    ASSERT_EQ(boxes.boxes.size(), 2);
    expectPrompt(0, "Data Check Error", MsgIcon::Warning);
    expectPrompt(1, "Data Check Error", MsgIcon::Warning);
    EXPECT_FALSE(w->DeviceFound);
    EXPECT_EQ(w->Comm->PortHandle(), 0);
}

namespace {

struct ChunkCase {
    const char* name;
    QList<QByteArray> chunks;  // one after the other, each on a freshly opened port
    QStringList boxes;
};
void PrintTo(const ChunkCase& c, std::ostream* os) { *os << c.name; }

} // namespace

class LinkChunks : public LinkTest, public ::testing::WithParamInterface<ChunkCase> {};

TEST_P(LinkChunks, EveryChunkIsJudgedAloneAndClosesThePort)
{
    LoggerSimulator logger;
    logger.answer = Answer::Silent;
    listPorts({named(logger, "COM1")});
    read();
    for (const QByteArray& chunk : GetParam().chunks) {
        w->SendReadRequest();
        QTest::qWait(50);
        ASSERT_TRUE(logger.portOpen());
        logger.sendRaw(chunk);
        // 200 ms of silence end the chunk; a loaded machine may take longer.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !logger.portOpen(); }, 5000));
    }
    EXPECT_EQ(boxes.texts(), GetParam().boxes);
    EXPECT_FALSE(w->DeviceFound);
    EXPECT_EQ(w->edtSerialNumber->text(), QString());
    EXPECT_TRUE(std::all_of(std::begin(w->SendBuf), std::end(w->SendBuf), [](std::uint8_t b) { return b == 0; }))
        << "nothing written past the receive buffer";
}

namespace {

// A settings reply whose serial number is LG2024001 and whose other bytes are 0.
QByteArray fullReply() { return LoggerSimulator::frame(0x94, settingsWithSerial("LG2024001")); }

QByteArray withChecksumOff(QByteArray frame)
{
    frame[frame.size() - 2] = char(frame[frame.size() - 2] ^ 0x01);
    return frame;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Chunks, LinkChunks, ::testing::Values(
    ChunkCase{"WriteAcknowledged", {QByteArray::fromHex("aa5515010016aa")}, {"Save Success"}},
    ChunkCase{"OtherCommand", {QByteArray::fromHex("aa5533010034aa")}, {}},
    ChunkCase{"BadChecksum", {withChecksumOff(fullReply())}, {"Data Check Error"}},
    ChunkCase{"Short", {fullReply().left(100)}, {"Data Check Error"}},
    // A whole reply with more bytes after it is damaged, however good its start.
    ChunkCase{"Oversized", {fullReply() + QByteArray(90, char(0xAA))}, {"Data Check Error"}},
    // A short frame that passes the check is no settings reply, also when an
    // earlier chunk left a whole reply behind it in the receive buffer.
    ChunkCase{"ShortSettingsFrame", {QByteArray::fromHex("aa559494aa")}, {"Data Check Error"}},
    ChunkCase{"ShortSettingsFrameAfterDamagedReply",
              {withChecksumOff(fullReply()), QByteArray::fromHex("aa559494aa")},
              {"Data Check Error", "Data Check Error"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinkTest, LateReplyIsCreditedToThePortThatSentIt)
{
    LoggerSimulator first, second;
    first.answer = Answer::Silent;
    second.settings = settingsWithSerial("LG2024001");
    second.delayMs = 500;
    const QString com2 = named(second, "COM2");
    listPorts({named(first, "COM1"), com2});
    read();
    tick();
    tick();
    tick();  // past the end of the list before the answer comes
    EXPECT_EQ(w->PortIndex, 2);
    ASSERT_TRUE(waitForBoxes(1));
    expectPrompt(0, "Read Success", MsgIcon::Information);
    EXPECT_EQ(w->PortName, com2);
    EXPECT_EQ(w->PortIndex, 1);
    EXPECT_EQ(w->edtSerialNumber->text(), QStringLiteral("LG2024001"));

    // Later reads go to that logger.
    QTest::qWait(50);
    read();
    ASSERT_TRUE(second.waitForFrames(2));
    EXPECT_EQ(second.frames[1], readRequest);
}

TEST_F(LinkTest, FailureWhileHandlingAReplyIsShownAndThePortStillCloses)
{
    LoggerSimulator logger;
    logger.settings = settingsWithSerial("LG2024001");
    listPorts({named(logger, "COM1")});
    boxes.answer = [](const platform::MessageBoxRequest& box) {
        if (box.text == QStringLiteral("Read Success"))
            throw platform::EConvertError(QStringLiteral("'x' is not a valid integer value"));
        return platform::MsgButton::OK;
    };
    read();
    tick();
    ASSERT_TRUE(waitForBoxes(2));
    expectPrompt(1, "'x' is not a valid integer value", MsgIcon::Warning);
    EXPECT_TRUE(w->DeviceFound);
    QTest::qWait(50);
    EXPECT_FALSE(logger.portOpen());
}
