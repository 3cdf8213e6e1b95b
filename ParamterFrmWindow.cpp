#include "ParamterFrm.h"

void TParamter::imgReadMouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
void TParamter::imgSaveMouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
void TParamter::imgBackMouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
void TParamter::imgBackClick(QObject*) {}
void TParamter::img1MouseMove(QObject*, Qt::KeyboardModifiers, int, int) {}
void TParamter::imgMinClick(QObject*) {}
void TParamter::imgCloseClick(QObject*) {}
void TParamter::imgAboutClick(QObject*) {}
void TParamter::imgHelpClick(QObject*) {}
