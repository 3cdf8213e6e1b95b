#include "ParamterFrm.h"

TParamter* Paramter = nullptr;

TParamter::TParamter(QWidget* parent) : platform::Form(979, 789, Position::ScreenCenter, parent) {}
TParamter::~TParamter() = default;
std::array<AlarmRow, 7> TParamter::alarmRowsInBlockOrder() const { return {}; }
void TParamter::FormCreate(QObject*) {}
void TParamter::FormShow(QObject*) {}
QChar TParamter::GetDecimalSeparator() { return QLatin1Char('.'); }
void TParamter::createControls() {}
