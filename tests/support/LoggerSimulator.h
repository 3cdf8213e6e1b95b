#pragma once
// A data logger at the far end of a pseudo-terminal. The program opens
// portName(), a name of this simulator's own for the terminal; the simulator
// answers a read request with a settings reply and a write with an
// acknowledgement, keeps every frame it received, and can be told to misbehave.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>

class QSocketNotifier;

class LoggerSimulator : public QObject {
    Q_OBJECT
public:
    // How the next answers go out.
    enum class Answer {
        Normal,
        Silent,       // nothing
        BadChecksum,  // the frame with its checksum byte changed
        Short,        // only the first 100 bytes of the frame
        Oversized,    // the frame followed by more bytes, 300 in all
    };

    explicit LoggerSimulator(QObject* parent = nullptr);
    ~LoggerSimulator() override;

    // The port's name, a link to the terminal in a folder of the simulator's own,
    // and the terminal's own path (/dev/pts/N); both empty after disappear().
    // The serial port takes a lock file named after the name it opens: the
    // terminal's number goes to another process as soon as it is free, while a
    // port that let go of it a moment ago may still hold that number's lock.
    QString portName() const { return portName_; }
    QString devicePath() const { return devicePath_; }

    // The 204 bytes of the settings reply (frame offsets 4 to 207); all 0 by default.
    QByteArray settings = QByteArray(204, '\0');
    Answer answer = Answer::Normal;
    int delayMs = 0;      // an answer goes out this late
    int splitAt = 0;      // when non-zero, an answer goes out as two parts, split here,
    int splitPauseMs = 0; // with this pause between them

    // Every frame received, each assembled from however many pieces it came in,
    // with the time it was complete (steady clock, ms).
    QList<QByteArray> frames;
    QList<qint64> frameTimes;
    static qint64 nowMs();

    // A well-formed frame: AA 55, command, length, data, checksum, AA.
    static QByteArray frame(std::uint8_t command, const QByteArray& data);
    // The frames the logger answers with.
    QByteArray settingsReply() const;
    static QByteArray writeAcknowledgement();

    void sendRaw(const QByteArray& bytes);
    // Whether the program has the port open now.
    bool portOpen() const;
    // Closes the logger's end: the device disappears, and its name with it.
    void disappear();
    // Runs the event loop until count frames have come or the time is up.
    bool waitForFrames(int count, int timeoutMs = 5000);

private:
    void readMaster();
    void takeFrames();
    void respond(const QByteArray& request);
    int master_ = -1;
    int slave_ = -1;  // held so that the master never sees a hang-up while the port is closed
    QTemporaryDir folder_;
    QString portName_;
    QString devicePath_;
    QSocketNotifier* notifier_ = nullptr;
    QByteArray incoming_;
};
