#include "Controls.h"

namespace platform {

void Edit::keyPressEvent(QKeyEvent* e) { QLineEdit::keyPressEvent(e); }
void Edit::inputMethodEvent(QInputMethodEvent* e) { QLineEdit::inputMethodEvent(e); }
void Edit::focusInEvent(QFocusEvent* e) { QLineEdit::focusInEvent(e); }
void Edit::contextMenuEvent(QContextMenuEvent* e) { QLineEdit::contextMenuEvent(e); }
void Edit::mousePressEvent(QMouseEvent* e) { QLineEdit::mousePressEvent(e); }
void Edit::dropEvent(QDropEvent* e) { QLineEdit::dropEvent(e); }
void Memo::keyPressEvent(QKeyEvent* e) { QPlainTextEdit::keyPressEvent(e); }
void Memo::inputMethodEvent(QInputMethodEvent* e) { QPlainTextEdit::inputMethodEvent(e); }
void Memo::insertFromMimeData(const QMimeData* m) { QPlainTextEdit::insertFromMimeData(m); }
void Picture::paintEvent(QPaintEvent*) {}
void Picture::mousePressEvent(QMouseEvent*) {}
void Picture::mouseReleaseEvent(QMouseEvent*) {}
void Picture::mouseMoveEvent(QMouseEvent*) {}

} // namespace platform
