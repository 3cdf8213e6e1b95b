#pragma once
// Modal message boxes. Their loops keep timers and serial events running.
#include <QString>
#include <QList>
#include <functional>

class QWidget;

namespace platform {

enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgButton { None, OK, Cancel };

struct MessageBoxRequest {
    QString text;
    QString title;
    MsgIcon icon = MsgIcon::None;
    QList<MsgButton> buttons;           // in the order shown
    MsgButton defaultButton = MsgButton::None;
};

// The program file's name up to its first full stop, letters after the first in
// lower case: "Rodazod", "Measuretemp".
QString applicationTitle();
// The same rule for a given program file name.
QString applicationTitleFor(const QString& fileName);

// Shows a modal box and returns the button that closed it (Escape answers Cancel
// when the box has one, else the only button).
MsgButton messageBox(const MessageBoxRequest& request);

// The box of the window's messages: title "Prompt", one OK button.
void promptBox(const QString& text, MsgIcon icon);

// The plain message dialog: application title, the message, OK, no icon.
void showMessage(const QString& text);

// The default error box: application title, error icon, OK; a full stop is
// appended when the message's last character sorts after it.
void showErrorBox(const QString& text);

// Tests answer boxes without showing them. The responder sees every request
// and returns the answer; an empty function restores the real boxes.
using MessageBoxResponder = std::function<MsgButton(const MessageBoxRequest&)>;
void setMessageBoxResponder(MessageBoxResponder responder);

} // namespace platform
