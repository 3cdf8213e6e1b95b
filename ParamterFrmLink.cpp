// The logger search and the serial link: listing the ports, probing them one
// per timer tick, the read request, every received chunk, and the save.
#include "ParamterFrm.h"
#include "ShareUnt.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/PortList.h"
#include "platform/Services.h"
#include <QCollator>
#include <algorithm>
#include <cstring>

using platform::MsgIcon;

namespace {

constexpr std::uint8_t ReadParametersReply = 0x94;
constexpr std::uint8_t WriteParametersReply = 0x15;
constexpr int FrameSize = 210;

// Opens the named port for the link, closing it first when it is open.
void openLinkPort(TComm* comm, const QString& name)
{
    if (comm->PortHandle() != 0)
        comm->ClosePort();
    if (comm->PortHandle() == 0) {
        comm->CommName = name;
        comm->BaudRate = 9600;
        comm->ReadIntervalTimeout = 200;
        comm->OpenPort();
    }
}

// Every frame of the link fits the receive buffer, and a settings reply has
// its full length: anything else would be read from what earlier chunks left.
bool acceptableChunk(const std::uint8_t (&buffer)[FrameSize], int length)
{
    if (length > FrameSize || !CheckFrame(buffer, length))
        return false;
    return buffer[2] != ReadParametersReply || length == FrameSize;
}

QString messageOf(const std::exception& e)
{
    if (const auto* own = dynamic_cast<const platform::Exception*>(&e))
        return own->message();
    return QString::fromLocal8Bit(e.what());
}

} // namespace

void GetSerialPortList(QStringList& List)
{
    const std::optional<QStringList> names = platform::serialPortNames();
    if (!names)
        return;
    QStringList sorted = *names;
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    List = sorted;
}

void TParamter::imgReadClick(QObject*)
{
    imgRead0->hide();
    GetSerialPortList(*PortList);
    if (PortList->isEmpty()) {
        platform::promptBox(QStringLiteral("No device detected!"), MsgIcon::Warning);
        return;
    }
    if (DeviceFound) {
        ManualRead = true;
        SendReadRequest();
        return;
    }
    tmrRead->setEnabled(false);
    PortIndex = 0;
    FirstTick = true;
    ManualRead = true;
    tmrRead->setEnabled(true);
}

void TParamter::tmrReadTimer(QObject*)
{
    if (!DeviceFound && !FirstTick)
        ++PortIndex;
    SendReadRequest();
    FirstTick = false;
}

void TParamter::SendReadRequest()
{
    // A port that cannot be opened is skipped without a word.
    try {
        if (PortIndex < 0 || PortIndex >= PortList->size())
            return;
        openLinkPort(Comm, PortList->at(PortIndex));
        platform::waitMs(100);
        Comm->SendData(reinterpret_cast<const char*>(ReadCmd), sizeof ReadCmd);
    } catch (const std::exception&) {
    }
}

void TParamter::CommReceiveData(QObject*, const char* Buffer, unsigned short BufferLength)
{
    // A reply belongs to the port that delivered it: by the time it comes the
    // search may have moved on, even past the end of the list.
    const QString deliveredBy = Comm->CommName;
    try {
        std::memcpy(RecvBuf, Buffer, std::min<int>(BufferLength, FrameSize));
        if (!acceptableChunk(RecvBuf, BufferLength)) {
            platform::promptBox(QStringLiteral("Data Check Error"), MsgIcon::Warning);
        } else if (RecvBuf[2] == ReadParametersReply) {
            if (!DeviceFound || ManualRead)
                edtSerialNumber->setText(QString::fromLatin1(reinterpret_cast<const char*>(RecvBuf + 4), 9));
            tmrRead->setEnabled(false);
            DeviceFound = true;
            PortName = deliveredBy;
            if (const int at = PortList->indexOf(deliveredBy); at >= 0)
                PortIndex = at;
            if (ManualRead) {
                ApplyDeviceSettings();
                ApplyAlarmSettings();
                platform::promptBox(QStringLiteral("Read Success"), MsgIcon::Information);
            }
        } else if (RecvBuf[2] == WriteParametersReply) {
            platform::promptBox(QStringLiteral("Save Success"), MsgIcon::Information);
        }
    } catch (const std::exception& e) {
        platform::promptBox(messageOf(e), MsgIcon::Warning);
    }

    try {
        if (Comm->PortHandle() != 0)
            Comm->ClosePort();
        platform::waitMs(100);
    } catch (const std::exception& e) {
        platform::showMessage(messageOf(e));
    }
}

void TParamter::imgSaveClick(QObject*)
{
    imgSave0->hide();
    tmrRead->setEnabled(false);
    CheckInput();
    // The lists follow a new zone only at the next tick: the logger's clock is
    // set in the zone selected now, and the window shows what it gets.
    tmrSysTimeTimer(tmrSysTime);
    const std::uint8_t envelope[] = {0xAA, 0x55, 0x95, 0xCC};
    std::memcpy(SendBuf, envelope, sizeof envelope);
    BuildDeviceSettings();
    BuildAlarmSettings();
    SendBuf[208] = CalcCheckSum(SendBuf, 207);
    SendBuf[209] = 0xAA;
    openLinkPort(Comm, PortName);
    platform::waitMs(100);
    Comm->SendData(reinterpret_cast<const char*>(SendBuf), FrameSize);
}
