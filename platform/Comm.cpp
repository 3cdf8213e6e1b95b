#include "Comm.h"
#include "Exceptions.h"
#include <QSerialPort>

namespace platform {

TComm::TComm(QObject* parent) : QObject(parent), port_(new QSerialPort(this))
{
    silence_.setSingleShot(true);
    connect(&silence_, &QTimer::timeout, this, &TComm::deliverChunk);
    connect(port_, &QSerialPort::readyRead, this, &TComm::readAvailable);
    connect(port_, &QSerialPort::errorOccurred, this,
            [this](QSerialPort::SerialPortError error) { portError(error); });
}

TComm::~TComm() { ClosePort(); }

void TComm::OpenPort()
{
    if (port_->isOpen())
        throw ECommsError(QStringLiteral("This serial port already opened"));
    if (CommName.isEmpty())
        throw ECommsError(QStringLiteral("Can't Open the Port"));
    port_->setPortName(CommName);
    port_->setBaudRate(BaudRate);
    port_->setDataBits(QSerialPort::Data8);
    port_->setParity(QSerialPort::NoParity);
    port_->setStopBits(QSerialPort::OneStop);
    port_->setFlowControl(QSerialPort::NoFlowControl);
    if (!port_->open(QIODevice::ReadWrite))
        throw ECommsError(QStringLiteral("Can't Open the Port"));
    // A pseudo-terminal has no modem lines; it works without them.
    port_->setDataTerminalReady(true);
    port_->setRequestToSend(true);
    // Bytes that came while the port was closed belong to no one.
    port_->clear(QSerialPort::Input);
    port_->clearError();
    interval_ = ReadIntervalTimeout;
    ++openings_;
}

void TComm::ClosePort()
{
    if (!port_->isOpen())
        return;
    silence_.stop();
    pending_.clear();
    port_->close();
    ++openings_;
}

bool TComm::SendData(const char* data, int count)
{
    if (!port_->isOpen() || count < 0)
        return false;
    return port_->write(data, count) == count;
}

// Non-zero while open, also for a port that got descriptor 0 (standard input closed).
qintptr TComm::PortHandle() const
{
    if (!port_->isOpen())
        return 0;
    return port_->handle() != 0 ? port_->handle() : -1;
}

void TComm::readAvailable()
{
    pending_ += port_->readAll();
    if (!pending_.isEmpty())
        silence_.start(pending_.size() >= MaxChunk ? 0 : interval_);
}

// Runs from the timer, never inside the port's own notification, so the handler
// may close or reopen the port, open modal boxes, or even delete this component.
void TComm::deliverChunk()
{
    if (pending_.isEmpty())
        return;
    const QByteArray chunk = pending_.left(MaxChunk);
    pending_.remove(0, chunk.size());
    if (!pending_.isEmpty())
        silence_.start(pending_.size() >= MaxChunk ? 0 : interval_);
    const ReceiveDataEvent handler = OnReceiveData;
    if (handler)
        dispatch([&] { handler(this, chunk.constData(), static_cast<unsigned short>(chunk.size())); });
}

void TComm::portError(int error)
{
    // A device that went away either reports it or reads nothing again and
    // again; both close the port. The close waits for the event loop so that
    // the port is not closed inside its own notification.
    if (error != QSerialPort::ResourceError && error != QSerialPort::ReadError)
        return;
    const unsigned opening = openings_;
    QTimer::singleShot(0, this, [this, opening] {
        if (openings_ == opening)
            ClosePort();
    });
}

} // namespace platform
