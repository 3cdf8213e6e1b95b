#include "Form.h"

namespace platform {

Form::Form(int clientWidth, int clientHeight, Position position, QWidget* parent)
    : QWidget(parent), position_(position)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(clientWidth, clientHeight);
}
void Form::showModal() {}
void Form::minimizeApplication() {}
void Form::showEvent(QShowEvent* event) { QWidget::showEvent(event); }
void Form::placeOnScreen() {}

} // namespace platform
