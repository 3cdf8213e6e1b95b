#pragma once
// The controls of the window, with the event rules its logic relies on.
// Handlers set here run through dispatch() when the user triggers them, and are
// called directly (exceptions reach the caller) when code changes a state.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>
#include <functional>

namespace platform {

using NotifyEvent = std::function<void(QObject* sender)>;
// The typed character, one byte of Latin-1; setting it to 0 drops it.
using KeyPressEvent = std::function<void(QObject* sender, char& key)>;
using MouseEvent = std::function<void(QObject* sender, Qt::MouseButton button,
                                      Qt::KeyboardModifiers shift, int x, int y)>;
using MouseMoveEvent = std::function<void(QObject* sender, Qt::KeyboardModifiers shift, int x, int y)>;

// A control can take the focus when it and every container up to its window
// have their visible flag set and are enabled (whether a container clips it
// does not matter, nor whether the window is on screen yet).
bool canFocus(const QWidget* control);
// Gives the focus to the control when it can take it and has not got it; an
// edit that gets it so selects its text.
void focusControl(QWidget* control);

// Drop-down list: the user can only pick an item.
class DropDownList : public QComboBox {
    Q_OBJECT
public:
    explicit DropDownList(QWidget* parent);
    // Adding items never changes the selection (an empty list stays unselected).
    void addItems(const QStringList& items);
    int itemIndex() const { return currentIndex(); }
    // Runs no handler; an index outside the list leaves no selection and an empty text.
    void setItemIndex(int index);
    QString text() const { return currentText(); }

    NotifyEvent OnChange; // the user picked an item
};

class RadioButton : public QRadioButton {
    Q_OBJECT
public:
    RadioButton(const QString& caption, QWidget* parent);
    bool checked() const { return isChecked(); }
    // Checking an unchecked button unchecks the others of the same parent and then
    // runs OnClick; unchecking, or setting the state it has, runs nothing.
    void setChecked(bool value);

    NotifyEvent OnClick;

private:
    bool settingFromCode_ = false;
};

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    CheckBox(const QString& caption, QWidget* parent);
    bool checked() const { return isChecked(); }
    // Runs OnClick whenever the state changes, and not otherwise.
    void setChecked(bool value);

    NotifyEvent OnClick;

private:
    bool settingFromCode_ = false;
};

// Single-line edit. Text from code passes no filter and no limit and stops at a
// character 0; every typed or pasted character passes OnKeyPress first (paste,
// copy, cut and undo as their control characters 22, 3, 24, 26), and the
// typing limit caps what the user adds.
class Edit : public QLineEdit {
    Q_OBJECT
public:
    explicit Edit(QWidget* parent);
    QString text() const { return QLineEdit::text(); }
    void setText(const QString& text);
    void setTypingLimit(int characters) { typingLimit_ = characters; } // 0: none
    int typingLimit() const { return typingLimit_; }

    KeyPressEvent OnKeyPress;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    int room() const;
    void pasteFromUser(QClipboard::Mode mode);
    int typingLimit_ = 0;
};

// Multi-line edit; its text has CR LF between lines, as the settings carry it.
class Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit Memo(QWidget* parent);
    QString text() const;
    void setText(const QString& text);
    void setTypingLimit(int characters) { typingLimit_ = characters; } // counts CR LF as two

    KeyPressEvent OnKeyPress;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    int room() const;
    int typingLimit_ = 0;
    bool pasteApproved_ = false;
    // A lone CR or LF from code would come back as CR LF: until the user edits,
    // text() gives back what code set, byte for byte.
    QString textFromCode_;
    int revisionFromCode_ = -1;
};

class Label : public QLabel {
    Q_OBJECT
public:
    Label(const QString& caption, QWidget* parent);
};

class GroupBox : public QGroupBox {
    Q_OBJECT
public:
    GroupBox(const QString& caption, QWidget* parent);
    // Fills the whole group, under its controls, so that nothing of what lies
    // beneath it (a veil over the window included) shows through.
    void setColor(const QColor& colour);
};

class Panel : public QFrame {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent);
};

// A horizontal line along a panel's edge.
class Bevel : public QFrame {
    Q_OBJECT
public:
    explicit Bevel(QWidget* parent);
};

// A picture from a PNG resource. A click is the left button pressed and released
// over the picture on which it went down; the second press of a double click is
// no press at all, so a double click is one click.
class Picture : public QWidget {
    Q_OBJECT
public:
    Picture(const QString& resource, QWidget* parent);
    const QPixmap& pixmap() const { return pixmap_; }

    NotifyEvent OnClick;
    MouseEvent OnMouseDown;
    MouseMoveEvent OnMouseMove;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPixmap pixmap_;
    bool leftPressed_ = false;
};

class Timer : public QObject {
    Q_OBJECT
public:
    Timer(int interval, QObject* parent);
    bool enabled() const { return enabled_; }
    // Disabling and enabling again restarts the interval.
    void setEnabled(bool value);
    int interval() const { return timer_.interval(); }

    NotifyEvent OnTimer;

private:
    QTimer timer_;
    bool enabled_ = false;
};

} // namespace platform
