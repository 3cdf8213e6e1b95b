/*
 * Builds the About box, a 502×208 form centred on the main form. The edition's picture fills the
 * box, and a Back button sits at one place, made of a pressed picture under a normal one. A click
 * on the normal picture hides the pressed one and closes the box.
 */
#include "AboutUnt.h"
#include "Edition.h"

TAboutFrm* AboutFrm = nullptr;

TAboutFrm::TAboutFrm(QWidget* parent) : platform::Form(502, 208, Position::MainFormCenter, parent)
{
    setObjectName(QStringLiteral("AboutFrm"));
    img1 = new platform::Picture(edition::aboutPicture(), this);
    img1->setObjectName(QStringLiteral("img1"));
    img1->setGeometry(0, 0, 502, 208);

    // The pressed picture first, so that it lies under the normal one.
    const QRect backPlace(406, 66, 76, 76);
    imgBack0 = new platform::Picture(QStringLiteral(":/pictures/about-back-pressed.png"), this);
    imgBack0->setObjectName(QStringLiteral("imgBack0"));
    imgBack0->setGeometry(backPlace);
    imgBack = new platform::Picture(QStringLiteral(":/pictures/about-back.png"), this);
    imgBack->setObjectName(QStringLiteral("imgBack"));
    imgBack->setGeometry(backPlace);
    imgBack->OnClick = [this](QObject* sender) { imgBackClick(sender); };
}

void TAboutFrm::imgBackClick(QObject*)
{
    imgBack0->hide();
    close();
}
