#pragma once
// Operating-system services the window uses.
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace platform {

// The decimal separator of the user's locale (may be empty or longer than one character).
QString localeDecimalSeparator();

// The current time in UTC, and the PC's local time of the same moment.
QDateTime currentUtc();
QDateTime currentLocalTime();
// Tests fix the clock; nullopt restores the system's.
void setFixedUtc(std::optional<QDateTime> utc);

// Blocks the UI thread: nothing is dispatched meanwhile.
void waitMs(int milliseconds);
// Tests replace the wait (a fuzzer makes it instant); an empty function restores it.
void setWaitHandler(std::function<void(int milliseconds)> handler);

// Opens a document with the system's default viewer; the result is not reported.
void shellOpen(const QString& path);
// Tests see the path instead of a viewer starting; an empty function restores it.
void setShellOpenHandler(std::function<void(const QString& path)> handler);

} // namespace platform
