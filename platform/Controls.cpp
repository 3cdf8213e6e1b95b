#include "Controls.h"
#include "Exceptions.h"
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <climits>

namespace platform {

// ---------------------------------------------------------------------------
// Focus

bool canFocus(const QWidget* control)
{
    if (!control)
        return false;
    // The visible flag, not isVisible(): a window not yet on screen, or a group
    // that clips the control, does not matter.
    for (const QWidget* w = control; w && !w->isWindow(); w = w->parentWidget())
        if (w->isHidden() || !w->isEnabled())
            return false;
    return true;
}

void focusControl(QWidget* control)
{
    // Only a move from another control selects: the window's focused edit keeps
    // its text and caret.
    if (!canFocus(control) || control->window()->focusWidget() == control)
        return;
    control->setFocus(Qt::OtherFocusReason);
    // Qt sends no focus-in while the window is inactive, so select here too.
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
}

// ---------------------------------------------------------------------------
// Typed characters and the key filter

static char latin1(QChar c) { return c.unicode() <= 0xFF ? char(c.unicode()) : '?'; }

// The control character a key types, as the key filter sees it; 0 for a key that
// types none or types printable text. Tab is left to the focus handling.
static char controlCharacter(const QKeyEvent* e)
{
    // Before the letters: Shift+Insert pastes, Ctrl+Insert copies, Shift+Delete cuts.
    if (e->matches(QKeySequence::Paste))
        return 22;
    if (e->matches(QKeySequence::Copy))
        return 3;
    if (e->matches(QKeySequence::Cut))
        return 24;
    if (e->matches(QKeySequence::Undo))
        return 26;
    switch (e->key()) {
    // Ctrl+Backspace types DEL, which the filters drop, rather than deleting a word.
    case Qt::Key_Backspace: return e->modifiers() & Qt::ControlModifier ? 127 : 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    const Qt::KeyboardModifiers modifiers = e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (modifiers == Qt::ControlModifier && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        return char(e->key() - Qt::Key_A + 1);
    return 0;
}

// The text a key inserts, by the rule Qt's edits use; empty for none.
static QString typedText(const QKeyEvent* e)
{
    const QString text = e->text();
    const Qt::KeyboardModifiers modifiers = e->modifiers();
    if (text.isEmpty() || modifiers == Qt::ControlModifier
        || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return {};
    const QChar first = text.front();
    const bool inserts = first.isPrint() || first.category() == QChar::Other_Format
                         || first.category() == QChar::Other_PrivateUse || first.isHighSurrogate();
    return inserts ? text : QString();
}

// Runs the filter on one character; false when it dropped it, or failed.
static bool passes(const KeyPressEvent& filter, QObject* sender, char key)
{
    if (!filter)
        return true;
    bool ran = false;
    dispatch([&] {
        filter(sender, key);
        ran = true;
    });
    return ran && key != 0;
}

// What the user's typing adds: each character passed through the filter (a
// surrogate pair as one '?'), the whole cut to the room left. The filter sees
// every character, whether or not it fits.
static QString admitted(const QString& text, const KeyPressEvent& filter, QObject* sender, int room)
{
    QString result;
    for (int i = 0, units = 1; i < text.size(); i += units) {
        units = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        if (passes(filter, sender, units == 2 ? '?' : latin1(text[i])) && result.size() + units <= room)
            result += text.mid(i, units);
    }
    return result;
}

static bool isFocusTab(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
           && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// Tab moves the focus before the edit sees the key: the filter sees it here.
static bool dropsTab(QEvent* event, const KeyPressEvent& filter, QObject* sender)
{
    if (!isFocusTab(event) || passes(filter, sender, 9))
        return false;
    event->accept();
    return true;
}

// A key that types text: true when the control's own handling may insert it as
// typed; otherwise the key ends here, and what passed goes to `insert`.
static bool admitsTyping(QKeyEvent* e, const KeyPressEvent& filter, QObject* sender, int room,
                         const std::function<void(const QString&)>& insert)
{
    const QString text = typedText(e);
    if (text.isEmpty())
        return true;
    const QString kept = admitted(text, filter, sender, room);
    if (kept == text)
        return true;
    if (!kept.isEmpty())
        insert(kept);
    e->accept();
    return false;
}

// An input-method commit (dead keys arrive this way) passes the filter and the
// room like typing; `base` gets the event with what is left of it.
static void commitAdmitted(QInputMethodEvent* e, const KeyPressEvent& filter, QObject* sender, int room,
                           const std::function<void(QInputMethodEvent*)>& base)
{
    if (e->commitString().isEmpty()) {
        base(e);
        return;
    }
    QInputMethodEvent filtered(e->preeditString(), e->attributes());
    filtered.setCommitString(admitted(e->commitString(), filter, sender, room), e->replacementStart(),
                             e->replacementLength());
    base(&filtered);
}

static QString cutAtNul(const QString& text)
{
    const qsizetype nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

static int roomLeft(int limit, qsizetype used) { return limit == 0 ? INT_MAX : int(qMax<qsizetype>(0, limit - used)); }

// ---------------------------------------------------------------------------
// DropDownList

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    // activated is the user's pick only; currentIndexChanged also fires for code.
    connect(this, &QComboBox::activated, this, [this] {
        if (OnChange)
            dispatch([this] { OnChange(this); });
    });
}

void DropDownList::addItems(const QStringList& items)
{
    const int before = currentIndex();
    QComboBox::addItems(items);
    // Qt selects the first item put into an empty list.
    if (currentIndex() != before)
        setCurrentIndex(before);
}

void DropDownList::setItemIndex(int index) { setCurrentIndex(index >= 0 && index < count() ? index : -1); }

// ---------------------------------------------------------------------------
// RadioButton, CheckBox

// toggled, not clicked: a click on a checked radio emits clicked without a change.
RadioButton::RadioButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent)
{
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (on && !settingFromCode_ && OnClick)
            dispatch([this] { OnClick(this); });
    });
}

void RadioButton::setChecked(bool value)
{
    if (value == isChecked())
        return;
    if (!value) {
        // An auto-exclusive button refuses to be unchecked.
        setAutoExclusive(false);
        QRadioButton::setChecked(false);
        setAutoExclusive(true);
        return;
    }
    settingFromCode_ = true;
    QRadioButton::setChecked(true); // unchecks the siblings first
    settingFromCode_ = false;
    if (OnClick)
        OnClick(this);
}

CheckBox::CheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent)
{
    connect(this, &QAbstractButton::toggled, this, [this] {
        if (!settingFromCode_ && OnClick)
            dispatch([this] { OnClick(this); });
    });
}

void CheckBox::setChecked(bool value)
{
    if (value == isChecked())
        return;
    settingFromCode_ = true;
    QCheckBox::setChecked(value);
    settingFromCode_ = false;
    if (OnClick)
        OnClick(this);
}

// ---------------------------------------------------------------------------
// Edit

// Qt's own length limit would cut text set from code; the typing limit is ours.
Edit::Edit(QWidget* parent) : QLineEdit(parent) { setMaxLength(INT_MAX); }

void Edit::setText(const QString& text) { QLineEdit::setText(cutAtNul(text)); }

int Edit::room() const { return roomLeft(typingLimit_, text().size() - selectedText().size()); }

void Edit::pasteFromUser(QClipboard::Mode mode)
{
    const QString clip = QGuiApplication::clipboard()->text(mode);
    if (!clip.isEmpty() || hasSelectedText())
        insert(clip.left(room()));
}

bool Edit::event(QEvent* event)
{
    return dropsTab(event, OnKeyPress, this) || QLineEdit::event(event);
}

void Edit::keyPressEvent(QKeyEvent* e)
{
    if (const char key = controlCharacter(e)) {
        if (!passes(OnKeyPress, this, key))
            e->accept();
        else if (key == 22) {
            pasteFromUser(QClipboard::Clipboard);
            e->accept();
        } else
            QLineEdit::keyPressEvent(e);
        return;
    }
    if (admitsTyping(e, OnKeyPress, this, room(), [this](const QString& text) { insert(text); }))
        QLineEdit::keyPressEvent(e);
}

void Edit::inputMethodEvent(QInputMethodEvent* e)
{
    commitAdmitted(e, OnKeyPress, this, room(),
                   [this](QInputMethodEvent* event) { QLineEdit::inputMethodEvent(event); });
}

void Edit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    // A click places the caret; the window or a popup giving the focus back is no
    // move from another control.
    const Qt::FocusReason reason = e->reason();
    if (reason != Qt::MouseFocusReason && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        selectAll();
}

void Edit::contextMenuEvent(QContextMenuEvent* e)
{
    QMenu* menu = createStandardContextMenu();
    if (!menu)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's paste item is the one connected (by name) to paste(); it has no object name.
    for (QAction* action : menu->actions()) {
        if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste())))
            connect(action, &QAction::triggered, this, [this] {
                if (passes(OnKeyPress, this, 22))
                    pasteFromUser(QClipboard::Clipboard);
            });
    }
    menu->popup(e->globalPos());
}

// The middle button pastes the selection where it is pressed (Qt's own paste on
// release is suppressed below).
void Edit::mousePressEvent(QMouseEvent* e)
{
    QLineEdit::mousePressEvent(e);
    if (e->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() && !isReadOnly()
        && passes(OnKeyPress, this, 22)) {
        deselect();
        pasteFromUser(QClipboard::Selection);
    }
}

void Edit::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void Edit::dropEvent(QDropEvent* e)
{
    if (!passes(OnKeyPress, this, 22)) {
        e->ignore();
        return;
    }
    const QString text = e->mimeData()->text();
    // A move inside the edit adds nothing.
    const QString kept = e->source() == this ? text : text.left(roomLeft(typingLimit_, QLineEdit::text().size()));
    if (kept.isEmpty()) {
        e->ignore();
        return;
    }
    if (kept == text) {
        QLineEdit::dropEvent(e);
        return;
    }
    QMimeData capped;
    capped.setText(kept);
    QDropEvent copy(e->position(), e->possibleActions(), &capped, e->buttons(), e->modifiers());
    copy.setDropAction(e->dropAction());
    QLineEdit::dropEvent(&copy);
    e->setDropAction(copy.dropAction());
    e->setAccepted(copy.isAccepted());
}

// ---------------------------------------------------------------------------
// Memo

// Characters as the settings count them: a line break is CR LF.
static int crlfLength(const QString& text)
{
    int length = 0;
    for (QChar c : text)
        length += (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QLatin1Char('\n')) ? 2 : 1;
    return length;
}

// The longest start of a pasted text that fits the room, its line breaks as '\n'.
static QString fitLines(const QString& text, int room)
{
    QString normalised = text;
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QString result;
    int used = 0;
    for (QChar c : normalised) {
        used += c == QLatin1Char('\n') ? 2 : 1;
        if (used > room)
            break;
        result += c;
    }
    return result;
}

// Tab moves the focus, as in the window's other controls.
Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) { setTabChangesFocus(true); }

QString Memo::text() const
{
    if (document()->revision() == revisionFromCode_)
        return textFromCode_;
    QString result = document()->toRawText();
    result.replace(QChar::ParagraphSeparator, QLatin1String("\r\n")).replace(QChar::LineSeparator, QLatin1String("\r\n"));
    return result;
}

void Memo::setText(const QString& text)
{
    textFromCode_ = cutAtNul(text);
    setPlainText(textFromCode_);
    revisionFromCode_ = document()->revision();
}

int Memo::room() const { return roomLeft(typingLimit_, text().size() - crlfLength(textCursor().selectedText())); }

bool Memo::event(QEvent* event)
{
    return dropsTab(event, OnKeyPress, this) || QPlainTextEdit::event(event);
}

void Memo::keyPressEvent(QKeyEvent* e)
{
    if (const char key = controlCharacter(e)) {
        if (!passes(OnKeyPress, this, key) || (key == 13 && room() < 2)) {
            e->accept();
            return;
        }
        // The paste itself arrives at insertFromMimeData, which caps it.
        pasteApproved_ = key == 22;
        QPlainTextEdit::keyPressEvent(e);
        pasteApproved_ = false;
        return;
    }
    if (admitsTyping(e, OnKeyPress, this, room(), [this](const QString& text) { insertPlainText(text); }))
        QPlainTextEdit::keyPressEvent(e);
}

void Memo::inputMethodEvent(QInputMethodEvent* e)
{
    commitAdmitted(e, OnKeyPress, this, room(),
                   [this](QInputMethodEvent* event) { QPlainTextEdit::inputMethodEvent(event); });
}

// Every paste comes here: the shortcut, the context menu, the middle button, a drop.
void Memo::insertFromMimeData(const QMimeData* source)
{
    if (!pasteApproved_ && !passes(OnKeyPress, this, 22))
        return;
    const QString kept = fitLines(source->text(), room());
    if (kept.isEmpty())
        return;
    QMimeData capped;
    capped.setText(kept);
    QPlainTextEdit::insertFromMimeData(&capped);
}

// ---------------------------------------------------------------------------
// Label, GroupBox, Panel, Bevel

Label::Label(const QString& caption, QWidget* parent) : QLabel(caption, parent) {}

GroupBox::GroupBox(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

void GroupBox::setColor(const QColor& colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colour);
    setPalette(colours);
    setAutoFillBackground(true);
}

Panel::Panel(QWidget* parent) : QFrame(parent) {}

Bevel::Bevel(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Sunken);
}

// ---------------------------------------------------------------------------
// Picture

Picture::Picture(const QString& resource, QWidget* parent) : QWidget(parent), pixmap_(resource)
{
    if (!pixmap_.isNull())
        resize(pixmap_.size());
    setMouseTracking(true);
}

void Picture::paintEvent(QPaintEvent*)
{
    if (pixmap_.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, pixmap_);
}

void Picture::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        leftPressed_ = true;
    const QPoint at = e->position().toPoint();
    if (OnMouseDown)
        dispatch([&] { OnMouseDown(this, e->button(), e->modifiers(), at.x(), at.y()); });
}

// Qt sends the release to the picture that had the press, wherever the pointer is.
void Picture::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !leftPressed_)
        return;
    leftPressed_ = false;
    if (rect().contains(e->position().toPoint()) && OnClick)
        dispatch([this] { OnClick(this); });
}

// Qt's default takes it for a press: a second click, and a pressed look that
// no click would take away again.
void Picture::mouseDoubleClickEvent(QMouseEvent* e) { e->accept(); }

void Picture::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint at = e->position().toPoint();
    if (OnMouseMove)
        dispatch([&] { OnMouseMove(this, e->modifiers(), at.x(), at.y()); });
}

// ---------------------------------------------------------------------------
// Timer

Timer::Timer(int interval, QObject* parent) : QObject(parent)
{
    timer_.setInterval(interval);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (OnTimer)
            dispatch([this] { OnTimer(this); });
    });
}

void Timer::setEnabled(bool value)
{
    if (value == enabled_)
        return;
    enabled_ = value;
    if (value)
        timer_.start();
    else
        timer_.stop();
}

} // namespace platform
