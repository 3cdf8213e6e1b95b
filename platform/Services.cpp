/*
 * Wraps the locale, the clock, sleeping and the desktop opener behind function-local static hooks
 * that tests set. Each call uses the hook when one is set and the system service otherwise.
 */
#include "Services.h"
#include <QDesktopServices>
#include <QLocale>
#include <QThread>
#include <QUrl>

namespace platform {

static std::optional<QDateTime>& fixedUtc()
{
    static std::optional<QDateTime> instance;
    return instance;
}

static std::function<void(const QString&)>& shellOpenHandler()
{
    static std::function<void(const QString&)> instance;
    return instance;
}

static std::function<void(int)>& waitHandler()
{
    static std::function<void(int)> instance;
    return instance;
}

QString localeDecimalSeparator() { return QLocale::system().decimalPoint(); }

// A fixed time given in any time zone is converted to UTC. currentLocalTime is derived from this
// value, so fixing the clock fixes both.
QDateTime currentUtc() { return fixedUtc() ? fixedUtc()->toUTC() : QDateTime::currentDateTimeUtc(); }

QDateTime currentLocalTime() { return currentUtc().toLocalTime(); }

void setFixedUtc(std::optional<QDateTime> utc) { fixedUtc() = std::move(utc); }

void waitMs(int milliseconds)
{
    // A set handler receives every value, including zero and negative ones; the system sleep skips
    // those values.
    if (waitHandler())
        waitHandler()(milliseconds);
    else if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void setWaitHandler(std::function<void(int milliseconds)> handler) { waitHandler() = std::move(handler); }

void shellOpen(const QString& path)
{
    if (shellOpenHandler())
        shellOpenHandler()(path);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void setShellOpenHandler(std::function<void(const QString& path)> handler)
{
    shellOpenHandler() = std::move(handler);
}

} // namespace platform
