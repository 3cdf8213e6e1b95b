#include "Application.h"

namespace platform {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}
bool Application::notify(QObject* receiver, QEvent* event) { return QApplication::notify(receiver, event); }
QString uiFontFamily() { return QStringLiteral("DejaVu Sans"); }

} // namespace platform
