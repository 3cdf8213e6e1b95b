/*
 * Plays a logger on a pseudo-terminal master. Bytes the program writes to the port raise the
 * socket notifier; readMaster drains them into incoming_, takeFrames cuts out complete frames and
 * records each, and respond schedules the matching reply on a timer, shaped by answer, delayMs and
 * the split settings. disappear closes both ends and removes the link, and the destructor calls it
 * too, so it can run twice.
 */
#include "LoggerSimulator.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

QByteArray LoggerSimulator::frame(std::uint8_t command, const QByteArray& data)
{
    QByteArray bytes("\xAA\x55", 2);
    bytes += char(command);
    bytes += char(data.size());
    bytes += data;
    std::uint8_t sum = 0;
    // The checksum is the byte sum, modulo 256, of command, length and data: command 0x15 with the
    // one data byte 00 gives 0x15 + 0x01 + 0x00 = 16, as in writeAcknowledgement.
    for (int i = 2; i < bytes.size(); ++i)
        sum += std::uint8_t(bytes[i]);
    bytes += char(sum);
    bytes += char(0xAA);
    return bytes;
}

LoggerSimulator::LoggerSimulator(QObject* parent) : QObject(parent)
{
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0)
        throw std::runtime_error("no pseudo-terminal");
    devicePath_ = QString::fromLocal8Bit(ptsname(master_));
    // Raw from the start: no echo or line editing, also while the program has
    // the port closed (the port restores these settings when it closes).
    termios raw {};
    tcgetattr(master_, &raw);
    cfmakeraw(&raw);
    tcsetattr(master_, TCSANOW, &raw);
    slave_ = ::open(devicePath_.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    portName_ = folder_.filePath(QStringLiteral("logger"));
    // The link lives in the temporary folder, so it goes away with the folder.
    if (!folder_.isValid() || !QFile::link(devicePath_, portName_))
        throw std::runtime_error("no name for the pseudo-terminal");
    notifier_ = new QSocketNotifier(master_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &LoggerSimulator::readMaster);
}

LoggerSimulator::~LoggerSimulator() { disappear(); }

qint64 LoggerSimulator::nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The third argument truncates as well as pads, so the data is always exactly 204 bytes.
QByteArray LoggerSimulator::settingsReply() const { return frame(0x94, settings.leftJustified(204, '\0', true)); }

QByteArray LoggerSimulator::writeAcknowledgement() { return QByteArray::fromHex("aa55150100" "16aa"); }

void LoggerSimulator::sendRaw(const QByteArray& bytes)
{
    if (master_ >= 0 && ::write(master_, bytes.constData(), bytes.size()) != bytes.size())
        ADD_FAILURE() << "the simulator could not write " << bytes.size() << " bytes";
}

bool LoggerSimulator::portOpen() const
{
    // Every descriptor of this process on the slave, but the simulator's own.
    int count = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo& fd : fds.entryInfoList(QDir::System | QDir::NoDotAndDotDot))
        if (fd.symLinkTarget() == devicePath_)
            ++count;
    // The simulator's own slave descriptor is one of the links counted, so only a count beyond it
    // means the program has the port open.
    return count > (slave_ >= 0 ? 1 : 0);
}

void LoggerSimulator::disappear()
{
    if (master_ < 0)
        return;
    delete notifier_;
    notifier_ = nullptr;
    ::close(slave_);
    ::close(master_);
    slave_ = master_ = -1;
    QFile::remove(portName_);
    portName_.clear();
    devicePath_.clear();
}

bool LoggerSimulator::waitForFrames(int count, int timeoutMs)
{
    return QTest::qWaitFor([&] { return frames.size() >= count; }, timeoutMs);
}

void LoggerSimulator::readMaster()
{
    char piece[4096];
    ssize_t n;
    while ((n = ::read(master_, piece, sizeof piece)) > 0)
        incoming_.append(piece, int(n));
    takeFrames();
}

void LoggerSimulator::takeFrames()
{
    for (;;) {
        // Drops bytes that come before a frame head but keeps a lone AA, whose 55 may still be on
        // its way.
        while (!incoming_.isEmpty() && !incoming_.startsWith(QByteArray("\xAA\x55", 2))
               && incoming_ != QByteArray("\xAA", 1))
            incoming_.remove(0, 1);
        if (incoming_.size() < 4)
            return;
        // Four header bytes, then the data, then the checksum and end byte: a length byte of 1
        // gives a 7-byte frame. The checksum and end byte are kept as they came.
        const int length = std::uint8_t(incoming_[3]) + 6;
        if (incoming_.size() < length)
            return;
        const QByteArray request = incoming_.left(length);
        incoming_.remove(0, length);
        frames.append(request);
        frameTimes.append(nowMs());
        respond(request);
    }
}

void LoggerSimulator::respond(const QByteArray& request)
{
    QByteArray reply;
    // Only commands 0x14 and 0x95 get a reply; any other frame is recorded and left unanswered.
    if (request[2] == char(0x14))
        reply = settingsReply();
    else if (request[2] == char(0x95))
        reply = writeAcknowledgement();
    if (reply.isEmpty() || answer == Answer::Silent)
        return;
    switch (answer) {
    case Answer::Normal: case Answer::Silent: break;
    // The checksum sits just before the final AA.
    case Answer::BadChecksum: reply[reply.size() - 2] = char(reply[reply.size() - 2] + 1); break;
    case Answer::Short: reply.truncate(100); break;
    case Answer::Oversized: reply = reply.leftJustified(300, char(0xAA)); break;
    }
    // With splitAt at or beyond the reply's size, rest is empty and the reply goes out in one
    // piece.
    const QByteArray first = splitAt > 0 ? reply.left(splitAt) : reply;
    const QByteArray rest = reply.mid(first.size());
    QTimer::singleShot(delayMs, this, [this, first, rest, pause = splitPauseMs] {
        sendRaw(first);
        if (!rest.isEmpty())
            QTimer::singleShot(pause, this, [this, rest] { sendRaw(rest); });
    });
}
