#pragma once
// Acts on the first real message box that opens, from a timer while the box's
// loop runs, once `ready` holds too; a watchdog closes it if the action does
// not, so that a failure never hangs the suite.
#include <QMessageBox>
#include <QTimer>
#include <functional>

class RealBox {
public:
    explicit RealBox(std::function<void(QMessageBox*)> act, std::function<bool()> ready = {});
    RealBox(const RealBox&) = delete;
    RealBox& operator=(const RealBox&) = delete;

private:
    std::function<void(QMessageBox*)> act_;
    std::function<bool()> ready_;
    QTimer poll_;
    QTimer watchdog_;
    int polls_ = 0;
};
