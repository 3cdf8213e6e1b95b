/*
 * Shows modal message boxes as plain-text Qt dialogs, and derives the application title from the
 * program file's name. Every box goes through messageBox: promptBox, showMessage and showErrorBox
 * each fill a MessageBoxRequest with one OK button and pass it on. When setMessageBoxResponder has
 * installed a non-empty function, that function answers each request and no box is shown.
 */
#include "Dialogs.h"
#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace platform {

static MessageBoxResponder& responder()
{
    // A function-local static, so the responder exists before the first box is asked for; while it
    // is empty, real boxes are shown.
    static MessageBoxResponder instance;
    return instance;
}

void setMessageBoxResponder(MessageBoxResponder value) { responder() = std::move(value); }

QString applicationTitleFor(const QString& fileName)
{
    // Only the text before the first full stop is kept, and only its first character keeps its
    // case: "RODAZOD.EXE" gives "Rodazod". A name with no full stop is used whole, and an empty
    // name gives an empty title.
    const QString name = fileName.section(QLatin1Char('.'), 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

QString applicationTitle()
{
    return applicationTitleFor(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

static QMessageBox::Icon qtIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Error: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

static QMessageBox::StandardButton qtButton(MsgButton button)
{
    return button == MsgButton::Cancel ? QMessageBox::Cancel : QMessageBox::Ok;
}

MsgButton messageBox(const MessageBoxRequest& request)
{
    if (responder())
        return responder()(request);

    // On the heap and guarded: whatever closes or deletes the parent while the
    // box's loop runs handlers, the box goes with it and nothing dangles.
    QPointer<QMessageBox> box = new QMessageBox(QApplication::activeWindow());
    box->setWindowModality(Qt::ApplicationModal);
    box->setWindowTitle(request.title);
    box->setTextFormat(Qt::PlainText);
    box->setText(request.text);
    box->setIcon(qtIcon(request.icon));
    QHash<QAbstractButton*, MsgButton> answers;
    // A request with no buttons still gets one OK button, so the box has a button that closes it.
    const QList<MsgButton> buttons = request.buttons.isEmpty() ? QList<MsgButton>{MsgButton::OK} : request.buttons;
    for (MsgButton button : buttons) {
        if (button == MsgButton::None)
            continue;
        QPushButton* pushButton = box->addButton(qtButton(button));
        answers.insert(pushButton, button);
        if (button == request.defaultButton)
            box->setDefaultButton(pushButton);
        if (button == MsgButton::Cancel)
            box->setEscapeButton(pushButton);
    }
    box->exec();
    // The box was deleted while its loop ran, so there is no clicked button left to read.
    if (!box)
        return MsgButton::None;
    const MsgButton answer = answers.value(box->clickedButton(), MsgButton::None);
    delete box;
    return answer;
}

void promptBox(const QString& text, MsgIcon icon)
{
    messageBox({text, QStringLiteral("Prompt"), icon, {MsgButton::OK}, MsgButton::OK});
}

void showMessage(const QString& text)
{
    messageBox({text, applicationTitle(), MsgIcon::None, {MsgButton::OK}, MsgButton::OK});
}

void showErrorBox(const QString& text)
{
    QString message = text;
    // The test compares character codes. "value" ends in e, which comes after the full stop, so it
    // becomes "value."; a text ending in ".", "!" or ")" sorts before it and is left as it is.
    if (!message.isEmpty() && message.back().unicode() > u'.')
        message += QLatin1Char('.');
    messageBox({message, applicationTitle(), MsgIcon::Error, {MsgButton::OK}, MsgButton::OK});
}

} // namespace platform
