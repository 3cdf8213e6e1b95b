#pragma once
// The names of the system's serial ports, as the port component opens them.
#include <QStringList>
#include <functional>
#include <optional>

namespace platform {

// nullopt when the system's list cannot be read.
std::optional<QStringList> serialPortNames();

// Tests supply their own list; an empty function restores the system's.
void setSerialPortNamesSource(std::function<std::optional<QStringList>()> source);

} // namespace platform
