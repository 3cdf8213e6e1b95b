/*
 * Enables or disables groups of controls to follow the list, radio or check box that governs them.
 * Each Enable method passes its fixed set of controls to setAllEnabled. The start-mode, password
 * and alarm check-box handlers call these methods on a change, and ApplyDeviceSettings calls the
 * start ones when a reply loads, so the state after a read matches what a user's choice would
 * give. rbClick shows each alarm panel only while its own radio is checked, so with no alarm
 * selected neither panel shows.
 */
#include "ParamterFrm.h"
#include <initializer_list>

namespace {

void setAllEnabled(std::initializer_list<QWidget*> controls, bool value)
{
    for (QWidget* control : controls)
        control->setEnabled(value);
}

} // namespace

void TParamter::EnableStartDelay(bool Value) { setAllEnabled({cbbStartDelayH, cbbStartDelayM}, Value); }

void TParamter::EnableStartTime(bool Value)
{
    setAllEnabled({cbbStartTimeY, cbbStartTimeM, cbbStartTimeD, cbbStartTimeH, cbbStartTimeN, cbbStartTimeS}, Value);
}

void TParamter::EnableTemperatureH3(bool Value)
{
    setAllEnabled({edtTemperatureH3, cbbTemperatureH3, cbbTemperatureH3H, cbbTemperatureH3M, cbbTemperatureH3S}, Value);
}

void TParamter::EnableTemperatureH2(bool Value)
{
    setAllEnabled({edtTemperatureH2, cbbTemperatureH2, cbbTemperatureH2H, cbbTemperatureH2M, cbbTemperatureH2S}, Value);
}

void TParamter::EnableTemperatureL2(bool Value)
{
    setAllEnabled({edtTemperatureL2, cbbTemperatureL2, cbbTemperatureL2H, cbbTemperatureL2M, cbbTemperatureL2S}, Value);
}

void TParamter::EnableHumidityH1(bool Value)
{
    setAllEnabled({edtHumidityH1, cbbHumidityH1, cbbHumidityH1H, cbbHumidityH1M, cbbHumidityH1S}, Value);
}

void TParamter::EnableHumidityL1(bool Value)
{
    setAllEnabled({edtHumidityL1, cbbHumidityL1, cbbHumidityL1H, cbbHumidityL1M, cbbHumidityL1S}, Value);
}

// An index outside 0 to 2, such as -1 with no selection, leaves both groups as they are.
void TParamter::cbbStartModeChange(QObject*)
{
    switch (cbbStartMode->itemIndex()) {
    case 0:
        EnableStartDelay(false);
        EnableStartTime(false);
        break;
    case 1:
        EnableStartDelay(true);
        EnableStartTime(false);
        break;
    case 2:
        EnableStartDelay(false);
        EnableStartTime(true);
        break;
    default:
        break;
    }
}

// Any index but 0, including -1 with no selection, enables the password edit.
void TParamter::cbbPasswordStartupChange(QObject*) { edtPassword->setEnabled(cbbPasswordStartup->itemIndex() != 0); }

void TParamter::rbClick(QObject*)
{
    pnlSingleAlarm->setVisible(rbSingleAlarm->checked());
    pnlMultipleAlarm->setVisible(rbMultipleAlarm->checked());
}

// Each check box enables or disables its row's edit, list and three time lists together.
void TParamter::chkTemperatureH3Click(QObject*) { EnableTemperatureH3(chkTemperatureH3->checked()); }
void TParamter::chkTemperatureH2Click(QObject*) { EnableTemperatureH2(chkTemperatureH2->checked()); }
void TParamter::chkTemperatureL2Click(QObject*) { EnableTemperatureL2(chkTemperatureL2->checked()); }
void TParamter::chkHumidityH1Click(QObject*) { EnableHumidityH1(chkHumidityH1->checked()); }
void TParamter::chkHumidityL1Click(QObject*) { EnableHumidityL1(chkHumidityL1->checked()); }
