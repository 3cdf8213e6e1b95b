#include "ParamterFrm.h"
#include "platform/Conversions.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"

namespace {

bool isBlank(const Edit* edit) { return platform::Trim(edit->text()).isEmpty(); }
bool isDash(const Edit* edit) { return platform::Trim(edit->text()) == QLatin1String("-"); }

// A limit that must hold a value whenever it is checked at all.
bool isMissing(const Edit* edit) { return isBlank(edit) || isDash(edit); }

// A limit of a row that can be switched off: blank only counts while the row is on,
// a lone dash always does.
bool isMissing(const Edit* edit, const CheckBox* row)
{
    return (row->checked() && isBlank(edit)) || isDash(edit);
}

// Shows the field's message and ends the save without a further box.
[[noreturn]] void refuse(Edit* field, const char* message)
{
    platform::focusControl(field);
    platform::promptBox(QString::fromLatin1(message), platform::MsgIcon::Information);
    platform::Abort();
}

} // namespace

void TParamter::CheckInput()
{
    // Lengths count the untrimmed text: they are the bytes the save writes.
    if (edtSerialNumber->text().length() != 9)
        refuse(edtSerialNumber, "The Serial Number can not be empty and the Serial Number length is 9");
    if (isMissing(edtCalibrationTemp))
        refuse(edtCalibrationTemp, "The Calibration Temperature can not be empty");
    if (isMissing(edtCalibrationHumidity))
        refuse(edtCalibrationHumidity, "The Calibration Humidity can not be empty");
    if (cbbPasswordStartup->itemIndex() == 1 && edtPassword->text().length() != 6)
        refuse(edtPassword, "The Password can not be empty and the Password length is 6");

    if (rbMultipleAlarm->checked()) {
        if (isMissing(edtTemperatureH3, chkTemperatureH3))
            refuse(edtTemperatureH3, "The Temperature H3 can not be empty");
        if (isMissing(edtTemperatureH2, chkTemperatureH2))
            refuse(edtTemperatureH2, "The Temperature H2 can not be empty");
        if (isMissing(edtTemperatureH1))
            refuse(edtTemperatureH1, "The Temperature H1 can not be empty");
        if (isMissing(edtTemperatureL1))
            refuse(edtTemperatureL1, "The Temperature L1 can not be empty");
        if (isMissing(edtTemperatureL2, chkTemperatureL2))
            refuse(edtTemperatureL2, "The Temperature L2 can not be empty");
        if (isMissing(edtHumidityH1, chkHumidityH1))
            refuse(edtHumidityH1, "The Humidity H1 can not be empty");
        if (isMissing(edtHumidityL1, chkHumidityL1))
            refuse(edtHumidityL1, "The Humidity L1 can not be empty");
    } else if (rbSingleAlarm->checked()) {
        // The edition's humidity limits are left to the conversion of the save.
        if (isMissing(edtSingleH1))
            refuse(edtSingleH1, "The Temperature H1 can not be empty");
        if (isMissing(edtSingleL1))
            refuse(edtSingleL1, "The Temperature L1 can not be empty");
    }
}
