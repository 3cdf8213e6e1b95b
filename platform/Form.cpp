/*
 * Borderless windows of fixed size that place themselves on the primary screen when first shown
 * and can run their own modal event loop. The first form built with ScreenCenter becomes the main
 * form: the only one whose closing quits the program, and the one that MainFormCenter forms centre
 * over. The showModal loop ends when the form is hidden by something other than the system, or
 * when it is destroyed.
 */
#include "Form.h"
#include "Exceptions.h"
#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>

namespace platform {

// The first form placed at the screen's centre is the application's main window.
static QPointer<Form>& mainForm()
{
    static QPointer<Form> instance;
    return instance;
}

QPoint centredPosition(const QSize& size, const QRect& over, const QRect& area)
{
    // The halves use integer division. A 200×100 window over (0,0,800,600) lands at (300,250);
    // over a 100-wide window at x=10 it would land at x=-40, which the clamp raises to area.x.
    const QPoint centred(over.x() + (over.width() - size.width()) / 2,
                         over.y() + (over.height() - size.height()) / 2);
    return QPoint(qMax(centred.x(), area.x()), qMax(centred.y(), area.y()));
}

Form::Form(int clientWidth, int clientHeight, Position position, QWidget* parent)
    : QWidget(parent), position_(position)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(clientWidth, clientHeight);
    // mainForm holds a QPointer, so once the main form is destroyed, the next ScreenCenter form
    // built takes its place.
    if (position == Position::ScreenCenter && !mainForm())
        mainForm() = this;
    // Only the main window's closing ends the program; other forms, shown or not,
    // never keep it running.
    setAttribute(Qt::WA_QuitOnClose, mainForm() == this);
}

void Form::showModal()
{
    QEventLoop loop;
    const QPointer<Form> self(this);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    modalLoop_ = &loop;
    setWindowModality(Qt::ApplicationModal);
    show();
    // A handler run during show may already have hidden the form again; in that case the loop is
    // not entered, because nothing would quit it.
    if (isVisible())
        loop.exec(QEventLoop::DialogExec);
    // The form was destroyed inside its own loop, so no member may be touched.
    if (!self)
        return;
    modalLoop_ = nullptr;
    setWindowModality(Qt::NonModal);
}

void Form::minimizeApplication()
{
    QWidget* window = mainForm() ? mainForm().data() : QApplication::activeWindow();
    if (window)
        window->showMinimized();
}

void Form::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Restoring a window from minimised shows it spontaneously. A form shown again after a close
    // is not moved again, and its OnShow does not run a second time.
    if (event->spontaneous() || shown_)
        return;
    shown_ = true;
    placeOnScreen();
    if (OnShow)
        dispatch([this] { OnShow(this); });
}

void Form::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A minimised window is hidden spontaneously; only a close ends the modal display.
    if (!event->spontaneous() && modalLoop_)
        modalLoop_->quit();
}

void Form::placeOnScreen()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QRect over = area;
    if (position_ == Position::MainFormCenter) {
        QWidget* main = mainForm() && mainForm() != this ? mainForm().data() : QApplication::activeWindow();
        if (main && main != this)
            over = main->frameGeometry();
    }
    move(centredPosition(frameGeometry().size(), over, area));
}

} // namespace platform
