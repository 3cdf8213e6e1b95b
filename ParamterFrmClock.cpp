#include "ParamterFrm.h"

void TParamter::tmrSysTimeTimer(QObject*) {}
