#include "Application.h"
#include "Exceptions.h"
#include <QFont>

namespace platform {

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    QFont font = QApplication::font();
    font.setFamilies({uiFontFamily()});
    setFont(font);
}

// Handlers run through dispatch() already; this only keeps a stray exception from
// unwinding through Qt, which is built without exception support.
bool Application::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    dispatch([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

QString uiFontFamily() { return QStringLiteral("DejaVu Sans"); }

} // namespace platform
