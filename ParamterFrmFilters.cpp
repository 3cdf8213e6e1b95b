#include "ParamterFrm.h"

void TParamter::edtSerialNumberKeyPress(QObject*, char&) {}
void TParamter::edtCharKeyPress(QObject*, char&) {}
void TParamter::edtNumberKeyPress(QObject*, char&) {}
void TParamter::edtHexKeyPress(QObject*, char&) {}
void TParamter::edtIntKeyPress(QObject*, char&) {}
