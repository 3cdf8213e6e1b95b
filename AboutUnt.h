#pragma once
// The About box: a borderless picture with a Back button.
#include "platform/Controls.h"
#include "platform/Form.h"

class TAboutFrm : public platform::Form {
    Q_OBJECT
public:
    explicit TAboutFrm(QWidget* parent = nullptr);

    platform::Picture* img1;
    platform::Picture* imgBack0;
    platform::Picture* imgBack;

    void imgBackClick(QObject* Sender);
};

extern TAboutFrm* AboutFrm;
