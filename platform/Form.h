#pragma once
// A borderless window of fixed client size.
#include <QWidget>
#include <functional>

class QEventLoop;

namespace platform {

// Where a window of the given size goes: centred over `over`, but never left of
// or above the top-left corner of `area` (the screen it is shown on).
QPoint centredPosition(const QSize& size, const QRect& over, const QRect& area);

class Form : public QWidget {
    Q_OBJECT
public:
    enum class Position { ScreenCenter, MainFormCenter };
    Form(int clientWidth, int clientHeight, Position position, QWidget* parent = nullptr);

    // Shows the form modally and returns when it closes; the loop keeps timers
    // and serial events running while other windows take no input.
    void showModal();
    // Minimises the application's main window.
    static void minimizeApplication();

    std::function<void(QObject* sender)> OnShow; // once, when first shown

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void placeOnScreen();
    Position position_;
    bool shown_ = false;
    QEventLoop* modalLoop_ = nullptr;
};

} // namespace platform
