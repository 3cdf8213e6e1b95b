#include "ParamterFrm.h"

void TParamter::CheckInput() {}
