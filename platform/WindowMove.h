#pragma once
// The system's window move, for dragging a window without a frame.
#include <QPoint>
#include <functional>

class QWidget;

namespace platform {

// Releases the mouse and, once for each left press on the window and only while
// that button is still down, lets the window manager move the window from where
// the button went down. Without a window manager that can move windows nothing moves.
void startWindowMove(QWidget* window);
// Tests see the window and the press point (global) instead of the window manager
// moving it; an empty function restores it.
void setWindowMoveHandler(std::function<void(QWidget* window, const QPoint& pressedAt)> handler);

} // namespace platform
