#pragma once
// The serial component: QSerialPort underneath, 8 data bits, no parity, one
// stop bit, no flow control, DTR and RTS on. Received bytes reach OnReceiveData
// on the UI thread in chunks that end after ReadIntervalTimeout ms of silence or
// at 2048 bytes.
#include <QObject>
#include <QByteArray>
#include <QString>
#include <QTimer>
#include <functional>

class QSerialPort;

namespace platform {

using ReceiveDataEvent = std::function<void(QObject* sender, const char* buffer, unsigned short length)>;

class TComm : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxChunk = 2048;

    explicit TComm(QObject* parent = nullptr);
    ~TComm() override;

    // Take effect at the next OpenPort.
    QString CommName;
    int BaudRate = 9600;
    int ReadIntervalTimeout = 100;

    // Throws ECommsError "Can't Open the Port" (absent, busy or empty name) or
    // "This serial port already opened".
    void OpenPort();
    // Closes the port and drops a chunk not yet delivered; nothing when closed.
    void ClosePort();
    // Queues a copy and returns at once; false when the port is closed.
    bool SendData(const char* data, int count);
    // Non-zero while the port is open.
    qintptr PortHandle() const;

    ReceiveDataEvent OnReceiveData;

private:
    void readAvailable();
    void deliverChunk();
    void portError(int error);
    QSerialPort* port_ = nullptr;
    QByteArray pending_;
    QTimer silence_;
    int interval_ = 0;        // ReadIntervalTimeout of the current opening
    unsigned openings_ = 0;   // tells a queued action which opening it belongs to
};

} // namespace platform
