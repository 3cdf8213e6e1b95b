// Program entry of both editions: the main window, the About box, the message loop.
#include "AboutUnt.h"
#include "ParamterFrm.h"
#include "platform/Application.h"

int main(int argc, char** argv)
{
    platform::Application application(argc, argv);
    Paramter = new TParamter;
    AboutFrm = new TAboutFrm;
    Paramter->show();
    const int result = application.exec();
    delete AboutFrm;
    delete Paramter;
    return result;
}
