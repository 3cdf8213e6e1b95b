// The serial component on real pseudo-terminals: the simulator holds the
// master side, the component opens the slave by its path.
#include "platform/Comm.h"
#include "platform/Exceptions.h"
#include "support/CpuTime.h"
#include "support/LoggerSimulator.h"
#include <gtest/gtest.h>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

using platform::ECommsError;
using platform::TComm;

namespace {

// The simulator is set to stay silent and only sends what a test hands it. Each OnReceiveData call
// becomes one entry in chunks, so the tests compare where the component cut the stream.
class CommTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        logger.answer = LoggerSimulator::Answer::Silent;
        comm.CommName = logger.portName();
        comm.BaudRate = 9600;
        // This is the silence that ends a chunk. In the chunking cases, a 50 ms pause between
        // bursts is merged into one chunk, while a 300 ms pause splits them.
        comm.ReadIntervalTimeout = 200;
        comm.OnReceiveData = [this](QObject*, const char* buffer, unsigned short length) {
            // The bytes are copied into a QByteArray, so the recorded chunk outlives the buffer
            // the component passes in.
            chunks.append(QByteArray(buffer, length));
        };
    }

    QList<int> chunkSizes() const
    {
        QList<int> sizes;
        for (const QByteArray& chunk : chunks)
            sizes << chunk.size();
        return sizes;
    }

    LoggerSimulator logger;
    TComm comm;
    QList<QByteArray> chunks;
};

// Returns the ECommsError text when OpenPort throws, or a null QString when the open succeeds. Any
// other exception escapes to the test.
QString openError(TComm& comm)
{
    try {
        comm.OpenPort();
    } catch (const ECommsError& e) {
        return e.message();
    }
    return QString();
}

// Builds distinct, repeating bytes so that a lost or reordered byte changes the joined result. The
// values wrap modulo 256: i = 0 gives 1, i = 1 gives 8, and i = 37 gives 260, stored as 4.
QByteArray pattern(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + 1);
    return bytes;
}

} // namespace

namespace {

struct ChunkCase {
    const char* name;
    // The gaps are counted from the start of one burst to the start of the next, since each send
    // is scheduled at a running offset.
    QList<int> bursts;  // sizes, sent one after the other
    int gapMs;          // pause between bursts
    QList<int> expected;
};
// gtest prints this name for a failing case instead of dumping the struct's bytes.
void PrintTo(const ChunkCase& c, std::ostream* os) { *os << c.name; }

} // namespace

class CommChunking : public CommTest, public ::testing::WithParamInterface<ChunkCase> {};

TEST_P(CommChunking, SilenceOrSizeEndsAChunk)
{
    const ChunkCase& c = GetParam();
    comm.OpenPort();
    int total = 0;
    for (int size : c.bursts)
        total += size;
    // One buffer is cut into the bursts, so joining the received chunks must give it back byte for
    // byte.
    const QByteArray sent = pattern(total);
    int at = 0, from = 0;
    for (int size : c.bursts) {
        const QByteArray burst = sent.mid(from, size);
        // Burst k is sent at k × gapMs after the start. With a gap of 0 all bursts go out at once,
        // and with 300 the second goes at 300 ms.
        QTimer::singleShot(at, &logger, [this, burst] { logger.sendRaw(burst); });
        from += size;
        at += c.gapMs;
    }
    // The extra 600 ms is longer than the 200 ms interval, so the last chunk has been ended by
    // silence before the sizes are read.
    QTest::qWait(at + 600);
    EXPECT_EQ(chunkSizes(), c.expected);
    EXPECT_EQ(chunks.join(), sent);
}

// The cases show a chunk limit of 2048 bytes: 3000 bytes give 2048 + 952. With 2100 bytes, the 52
// left after the limit end on silence and are not merged with the 10 sent 300 ms later.
INSTANTIATE_TEST_SUITE_P(Bursts, CommChunking, ::testing::Values(
    ChunkCase{"PauseShorterThanInterval", {100, 110}, 50, {210}},
    ChunkCase{"PauseLongerThanInterval", {100, 110}, 300, {100, 110}},
    ChunkCase{"LongBurst", {3000}, 0, {2048, 952}},
    ChunkCase{"SizeLimitThenMoreAfterAPause", {2100, 10}, 300, {2048, 52, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommTest, OpenFailuresRaiseTheComponentsTexts)
{
    struct Case { QString name; const char* expected; } cases[] = {
        {QStringLiteral("/dev/pts/no-such-port"), "Can't Open the Port"},
        {QStringLiteral("ttyNoSuchPort9"), "Can't Open the Port"},
        {QString(), "Can't Open the Port"},
    };
    for (const Case& c : cases) {
        TComm other;
        other.CommName = c.name;
        EXPECT_EQ(openError(other), QString::fromLatin1(c.expected)) << c.name.toStdString();
        // A failed open must leave no handle behind.
        EXPECT_EQ(other.PortHandle(), 0);
    }

    comm.OpenPort();
    EXPECT_EQ(openError(comm), QStringLiteral("This serial port already opened"));
    // After the rejected second open, the first open still holds the port.
    EXPECT_NE(comm.PortHandle(), 0) << "a second open leaves the first open";

    TComm rival;
    // The fixture's component already holds this slave, so a second component opening it must fail
    // the same way as a missing port.
    rival.CommName = logger.portName();
    EXPECT_EQ(openError(rival), QStringLiteral("Can't Open the Port")) << "a busy port";
    EXPECT_EQ(rival.PortHandle(), 0);
}

TEST_F(CommTest, SendQueuesWhileOpenOnly)
{
    const QByteArray request = QByteArray::fromHex("aa5514011126aa");
    // Sending before any open is refused and reports false.
    EXPECT_FALSE(comm.SendData(request.constData(), request.size()));

    comm.OpenPort();
    EXPECT_NE(comm.PortHandle(), 0);
    QByteArray copy = request;
    EXPECT_TRUE(comm.SendData(copy.constData(), copy.size()));
    // The caller's buffer is cleared right after SendData returns, yet the simulator must still
    // see the original frame.
    copy.fill('\0');  // the component sends its own copy
    ASSERT_TRUE(logger.waitForFrames(1));
    EXPECT_EQ(logger.frames, QList<QByteArray>{request});

    comm.ClosePort();
    EXPECT_EQ(comm.PortHandle(), 0);
    EXPECT_FALSE(logger.portOpen());
    comm.ClosePort();  // closing a closed port does nothing
    comm.OpenPort();   // and the port opens again
    EXPECT_TRUE(logger.portOpen());
}

TEST_F(CommTest, CloseDropsWhatIsNotDelivered)
{
    comm.OpenPort();
    logger.sendRaw(pattern(50));
    QTest::qWait(50);
    // The close comes at 50 ms, before the 200 ms interval could end the first chunk, so those 50
    // bytes are never delivered. The 20 bytes sent while closed are not delivered after the reopen
    // either.
    comm.ClosePort();
    logger.sendRaw(pattern(20));  // while closed
    QTest::qWait(50);
    comm.OpenPort();
    QTest::qWait(400);
    EXPECT_TRUE(chunks.isEmpty());

    logger.sendRaw(QByteArray::fromHex("aa5515010016aa"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !chunks.isEmpty(); }, 5000));
    // The frame sent after the reopen arrives whole as one chunk, which shows the dropped bytes
    // did not linger in a buffer.
    EXPECT_EQ(chunks, QList<QByteArray>{QByteArray::fromHex("aa5515010016aa")});
}

TEST_F(CommTest, DeviceThatDisappearsClosesThePortWithoutSpinning)
{
    comm.OpenPort();
    // After the device vanishes, the port must be closed within a second while the process uses
    // under 0.3 s of CPU, so the component does not busy-loop on the dead descriptor.
    logger.disappear();
    const double before = processCpuSeconds();
    QTest::qWait(1000);
    EXPECT_EQ(comm.PortHandle(), 0);
    EXPECT_LT(processCpuSeconds() - before, 0.3);
    EXPECT_TRUE(chunks.isEmpty());
}

TEST_F(CommTest, HandlerMayCloseReopenAndNestLoops)
{
    // The first chunk's handler closes and reopens the port, replaces itself and
    // runs a nested loop as a modal box does; the rest of the first burst is
    // dropped by the close, and a chunk that comes during the loop is delivered
    // inside it.
    QList<QByteArray> inner;
    comm.OnReceiveData = [&](QObject* sender, const char* buffer, unsigned short length) {
        EXPECT_EQ(sender, &comm);
        const QByteArray first(buffer, length);
        // Closing inside the handler drops the 952 bytes that would form the second chunk of the
        // 3000-byte burst.
        comm.ClosePort();
        comm.OpenPort();
        comm.OnReceiveData = [&](QObject*, const char* b, unsigned short n) { inner.append(QByteArray(b, n)); };
        // These 30 bytes arrive at 50 ms, inside the 500 ms nested loop, and go to the replacement
        // handler recorded in inner.
        QTimer::singleShot(50, &logger, [&] { logger.sendRaw(pattern(30)); });
        QEventLoop loop;
        QTimer::singleShot(500, &loop, &QEventLoop::quit);
        loop.exec();
        EXPECT_EQ(first, QByteArray(buffer, length)) << "the buffer stays valid during the call";
        chunks.append(first);
    };
    comm.OpenPort();
    logger.sendRaw(pattern(3000));
    QTest::qWait(1200);
    // Only the first chunk, 2048 bytes, reaches chunks, and it is appended after the nested loop
    // returns.
    EXPECT_EQ(chunkSizes(), QList<int>{2048});
    EXPECT_EQ(inner, QList<QByteArray>{pattern(30)});
}

TEST_F(CommTest, HandlerMayDeleteTheComponent)
{
    auto* owned = new TComm;
    owned->CommName = logger.portName();
    owned->ReadIntervalTimeout = 200;
    int calls = 0;
    // The handler deletes the component on the first chunk of the 3000-byte burst. calls stays 1,
    // so no second chunk is delivered through the deleted object.
    owned->OnReceiveData = [&](QObject*, const char*, unsigned short) {
        ++calls;
        delete owned;
    };
    owned->OpenPort();
    logger.sendRaw(pattern(3000));
    QTest::qWait(600);
    EXPECT_EQ(calls, 1);
    // If the deleted component still held the port, this open would throw ECommsError and fail the
    // test.
    comm.OpenPort();  // the deleted component let go of the port
}
