/*
 * Polls every 20 ms for an active modal QMessageBox and acts on it once, after the box has been
 * seen on five ticks and ready holds. A ten-second watchdog, unless the RealBox is destroyed
 * first, records a failure and rejects any active box.
 */
#include "RealBox.h"
#include <QApplication>
#include <gtest/gtest.h>

RealBox::RealBox(std::function<void(QMessageBox*)> act, std::function<bool()> ready)
    : act_(std::move(act)), ready_(std::move(ready))
{
    poll_.setInterval(20);
    QObject::connect(&poll_, &QTimer::timeout, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || ++polls_ < 5 || (ready_ && !ready_())) // let the box's loop run a while first
            return;
        poll_.stop();
        act_(box);
    });
    poll_.start();
    watchdog_.setSingleShot(true);
    QObject::connect(&watchdog_, &QTimer::timeout, [] {
        ADD_FAILURE() << "the message box was not answered";
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->reject();
    });
    watchdog_.start(10000);
}
