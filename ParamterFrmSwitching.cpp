#include "ParamterFrm.h"

void TParamter::EnableStartDelay(bool) {}
void TParamter::EnableStartTime(bool) {}
void TParamter::EnableTemperatureH3(bool) {}
void TParamter::EnableTemperatureH2(bool) {}
void TParamter::EnableTemperatureL2(bool) {}
void TParamter::EnableHumidityH1(bool) {}
void TParamter::EnableHumidityL1(bool) {}
void TParamter::cbbStartModeChange(QObject*) {}
void TParamter::cbbPasswordStartupChange(QObject*) {}
void TParamter::rbClick(QObject*) {}
void TParamter::chkTemperatureH3Click(QObject*) {}
void TParamter::chkTemperatureH2Click(QObject*) {}
void TParamter::chkTemperatureL2Click(QObject*) {}
void TParamter::chkHumidityH1Click(QObject*) {}
void TParamter::chkHumidityL1Click(QObject*) {}
