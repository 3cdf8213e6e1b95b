/*
 * Lists serial port names from Qt's port enumeration, unless a test has set a source, which then
 * answers instead. The system branch returns a list, empty when there are no ports, and never
 * nullopt.
 */
#include "PortList.h"
#include <QSerialPortInfo>

namespace platform {

namespace {
std::function<std::optional<QStringList>()>& source()
{
    static std::function<std::optional<QStringList>()> instance;
    return instance;
}
} // namespace

std::optional<QStringList> serialPortNames()
{
    if (source())
        return source()();
    QStringList names;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        names << info.portName();
    return names;
}

void setSerialPortNamesSource(std::function<std::optional<QStringList>()> source_)
{
    source() = std::move(source_);
}

} // namespace platform
