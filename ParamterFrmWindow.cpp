#include "AboutUnt.h"
#include "ParamterFrm.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Services.h"
#include "platform/WindowMove.h"
#include <QCoreApplication>
#include <memory>

// Puts a picture in front of the window's other pictures but under the groups,
// which must stay above every picture (the veil included).
static void bringInFrontOfPictures(QWidget* picture)
{
    picture->raise();
    for (QObject* sibling : picture->parentWidget()->children()) {
        // children() runs from the bottom of the stack to its top.
        if (auto* group = qobject_cast<GroupBox*>(sibling)) {
            picture->stackUnder(group);
            return;
        }
    }
}

static void showPressed(Picture* pressed)
{
    pressed->show();
    bringInFrontOfPictures(pressed);
}

void TParamter::imgReadMouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    showPressed(imgRead0);
}

void TParamter::imgSaveMouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    showPressed(imgSave0);
}

void TParamter::imgBackMouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    showPressed(imgBack0);
}

void TParamter::imgBackClick(QObject*)
{
    imgBack0->hide();
}

// Only while the left button is held: a move started without it would make the
// window follow the pointer until the next click.
void TParamter::img1MouseMove(QObject*, Qt::KeyboardModifiers, int, int)
{
    platform::startWindowMove(this);
}

void TParamter::imgMinClick(QObject*)
{
    platform::Form::minimizeApplication();
}

void TParamter::imgCloseClick(QObject*)
{
    platform::MessageBoxRequest question;
    question.text = QStringLiteral("Are you sure you want to quit the system?");
    question.title = QStringLiteral("Prompt");
    question.icon = platform::MsgIcon::Question;
    question.buttons = {platform::MsgButton::OK, platform::MsgButton::Cancel};
    question.defaultButton = platform::MsgButton::OK;
    if (platform::messageBox(question) != platform::MsgButton::OK)
        return;
    try {
        if (Comm->PortHandle() != 0)
            Comm->ClosePort();
        platform::waitMs(100);
    } catch (const platform::Exception& e) {
        platform::showMessage(e.message());
    }
    close();
}

void TParamter::imgAboutClick(QObject*)
{
    const std::unique_ptr<TAboutFrm> box(new TAboutFrm);
    imgTran->show();
    bringInFrontOfPictures(imgTran);
    box->showModal();
    imgTran->hide();
}

void TParamter::imgHelpClick(QObject*)
{
    platform::shellOpen(QCoreApplication::applicationDirPath() + QStringLiteral("/Help.pdf"));
}
