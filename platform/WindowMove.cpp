#include "WindowMove.h"
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#if QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <vector>
#include <xcb/xcb.h>
#endif

namespace platform {

// The last left press on one of the application's windows.
struct Press {
    QPointer<QWindow> window;
    QPointF at;           // global
    bool unused = false;  // no move started from it yet
};

static Press& lastPress()
{
    static Press instance;
    return instance;
}

static std::function<void(QWidget*, const QPoint&)>& windowMoveHandler()
{
    static std::function<void(QWidget*, const QPoint&)> instance;
    return instance;
}

// Watches the windows' own mouse events, which come before any widget's handler,
// so that the first movement of a drag finds its press even right after start.
class PressTracker : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (!receiver->isWindowType() || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease))
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        if (type == QEvent::MouseButtonRelease)
            lastPress().unused = false;
        else
            lastPress() = {static_cast<QWindow*>(receiver), mouse->globalPosition(), true};
        return false;
    }
};

static void trackPresses()
{
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new PressTracker(application));
}
Q_COREAPP_STARTUP_FUNCTION(trackPresses)

#if QT_CONFIG(xcb)
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

// Takes any error here: left to the connection, it would reach Qt's event queue
// and be printed as a warning.
template <typename T, typename Fetch, typename Cookie>
static Reply<T> reply(xcb_connection_t* connection, Fetch fetch, Cookie cookie)
{
    xcb_generic_error_t* error = nullptr;
    Reply<T> result(fetch(connection, cookie, &error));
    std::free(error);
    return result;
}

// A 32-bit property's values; none when the window or the property is missing.
static std::vector<uint32_t> property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                                      xcb_atom_t type)
{
    const auto value = reply<xcb_get_property_reply_t>(connection, xcb_get_property_reply,
                                                       xcb_get_property(connection, 0, window, name, type, 0, 1024));
    if (!value || value->format != 32)
        return {};
    const auto* first = static_cast<const uint32_t*>(xcb_get_property_value(value.get()));
    return {first, first + xcb_get_property_value_length(value.get()) / 4};
}

// The atoms of the names, asked for together.
template <std::size_t N>
static std::array<xcb_atom_t, N> atoms(xcb_connection_t* connection, const char* const (&names)[N])
{
    std::array<xcb_intern_atom_cookie_t, N> cookies;
    for (std::size_t i = 0; i < N; ++i)
        cookies[i] = xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(names[i])), names[i]);
    std::array<xcb_atom_t, N> result = {};
    for (std::size_t i = 0; i < N; ++i)
        if (const auto atom = reply<xcb_intern_atom_reply_t>(connection, xcb_intern_atom_reply, cookies[i]))
            result[i] = atom->atom;
    return result;
}

// Qt's own request (QWindow::startSystemMove) names the last pointer position Qt
// saw in the window, mapped through the window position Qt last heard of. The
// manager moves the window by the pointer's travel from the point named, so the
// window jumps by any error in it: the travel before the first movement, a move
// Qt has not heard of yet, or after start the whole window position, when Qt
// asked where the window was while the manager was still framing it and took
// (0,0). The press's own root coordinates have none of these. False when not on X11.
static bool startX11Move(QWindow& window, const QPointF& pressedAt)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return false;
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    const auto pointer = reply<xcb_query_pointer_reply_t>(connection, xcb_query_pointer_reply,
                                                          xcb_query_pointer(connection, id));
    // Already released: the manager would move the window with no button held,
    // and it would follow the pointer until the next click.
    if (!pointer || !(pointer->mask & XCB_BUTTON_MASK_1))
        return true;
    static const char* const names[] = {"_NET_WM_MOVERESIZE", "_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED"};
    const auto [moveResize, wmCheck, wmSupported] = atoms(connection, names);
    // A manager that has ended may leave its list on the root window, but not its
    // check window.
    const std::vector<uint32_t> check = property(connection, pointer->root, wmCheck, XCB_ATOM_WINDOW);
    if (check.size() != 1 || property(connection, check[0], wmCheck, XCB_ATOM_WINDOW) != check)
        return true;
    const std::vector<uint32_t> supported = property(connection, pointer->root, wmSupported, XCB_ATOM_ATOM);
    if (std::find(supported.begin(), supported.end(), moveResize) == supported.end())
        return true;

    // Root coordinates in device pixels.
    const QScreen* screen = window.screen();
    const QPointF origin = screen->geometry().topLeft();
    const QPoint at = ((pressedAt - origin) * screen->devicePixelRatio() + origin).toPoint();
    xcb_client_message_event_t request = {};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = moveResize;
    request.data.data32[0] = static_cast<uint32_t>(at.x());
    request.data.data32[1] = static_cast<uint32_t>(at.y());
    request.data.data32[2] = 8; // move
    request.data.data32[3] = XCB_BUTTON_INDEX_1;
    request.data.data32[4] = 1; // from an application
    // The manager cannot take the pointer while the press's implicit grab holds it.
    xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
    xcb_send_event(connection, 0, pointer->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
    return true;
}
#else
static bool startX11Move(QWindow&, const QPointF&) { return false; }
#endif

void startWindowMove(QWidget* window)
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    if (!window || !(QGuiApplication::mouseButtons() & Qt::LeftButton))
        return;
    QWidget* topLevel = window->window();
    Press& press = lastPress();
    // Once per press: the manager takes the release during its move, so Qt goes on
    // reporting the button as held until the next click.
    if (!press.unused || !press.window || press.window != topLevel->windowHandle())
        return;
    press.unused = false;
    if (windowMoveHandler())
        windowMoveHandler()(topLevel, press.at.toPoint());
    else if (!startX11Move(*press.window, press.at))
        press.window->startSystemMove();
}

void setWindowMoveHandler(std::function<void(QWidget* window, const QPoint& pressedAt)> handler)
{
    windowMoveHandler() = std::move(handler);
}

} // namespace platform
