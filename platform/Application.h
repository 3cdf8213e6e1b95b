#pragma once
// The application object: the window's font, and a backstop that keeps any
// exception from leaving Qt's event loop.
#include <QApplication>

namespace platform {

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// The one sans-serif family the windows use.
QString uiFontFamily();

} // namespace platform
