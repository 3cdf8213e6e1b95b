#include "ParamterFrm.h"

void GetSerialPortList(QStringList&) {}
void TParamter::imgReadClick(QObject*) {}
void TParamter::tmrReadTimer(QObject*) {}
void TParamter::SendReadRequest() {}
void TParamter::CommReceiveData(QObject*, const char*, unsigned short) {}
void TParamter::imgSaveClick(QObject*) {}
