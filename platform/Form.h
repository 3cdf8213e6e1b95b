#pragma once
// A borderless window of fixed client size.
#include <QWidget>
#include <functional>

namespace platform {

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

private:
    void placeOnScreen();
    Position position_;
    bool shown_ = false;
};

} // namespace platform
