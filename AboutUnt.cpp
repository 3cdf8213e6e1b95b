#include "AboutUnt.h"

TAboutFrm* AboutFrm = nullptr;

TAboutFrm::TAboutFrm(QWidget* parent) : platform::Form(502, 208, Position::MainFormCenter, parent) {}
void TAboutFrm::imgBackClick(QObject*) {}
