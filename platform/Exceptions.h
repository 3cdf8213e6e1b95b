#pragma once
// The exception family of the window's handlers, and the one place where
// handlers are run so that no exception ever reaches Qt's event loop.
#include <QString>
#include <QByteArray>
#include <exception>
#include <functional>

namespace platform {

class Exception : public std::exception {
public:
    explicit Exception(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}
    const QString& message() const { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// The silent abort: ends a handler; the default error handling shows nothing.
class EAbort : public Exception {
public:
    EAbort() : Exception(QStringLiteral("Operation aborted")) {}
};

class EConvertError : public Exception {
    using Exception::Exception;
};

class ECommsError : public Exception {
    using Exception::Exception;
};

[[noreturn]] void Abort();

// Runs an event handler. The silent abort ends it quietly; any other exception
// is shown in the default error box. Nothing escapes.
void dispatch(const std::function<void()>& handler) noexcept;

} // namespace platform
