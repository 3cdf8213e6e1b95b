#include "Exceptions.h"
#include "Dialogs.h"

namespace platform {

void Abort() { throw EAbort(); }

void dispatch(const std::function<void()>& handler) noexcept
{
    try {
        try {
            if (handler)
                handler();
        } catch (const EAbort&) {
        } catch (const Exception& e) {
            showErrorBox(e.message());
        } catch (const std::exception& e) {
            showErrorBox(QString::fromLocal8Bit(e.what()));
        } catch (...) {
            showErrorBox(QStringLiteral("Unknown exception"));
        }
    } catch (...) {
        // The error box itself failed (out of memory): nothing is left to show it with.
    }
}

} // namespace platform
