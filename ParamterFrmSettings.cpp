#include "ParamterFrm.h"

void TParamter::ApplyDeviceSettings() {}
void TParamter::ApplyAlarmSettings() {}
void TParamter::BuildDeviceSettings() {}
void TParamter::BuildAlarmSettings() {}
