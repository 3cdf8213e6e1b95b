#include "Edition.h"
#include "ParamterFrm.h"
#include "ParamterFrmDescription.h"
#include "SignedDecimal.h"

namespace edition {

// Two temperature rows, lower in a shorter panel; the trip information group
// takes the height that the alarm group gives up.
void buildSingleAlarmPanel(TParamter& window)
{
    using namespace describe;
    bevel(window.pnlSingleAlarm, "bvlSingleAlarm", {0, 0, 745, 2});
    window.edtSingleH1 = limitRow(window, "SingleH1", "Temperature H1:Over", "°C", 38, 36, 39);
    window.edtSingleL1 = limitRow(window, "SingleL1", "Temperature L1:Below", "°C", 71, 68, 71);
    window.pnlSingleAlarm->resize(window.pnlSingleAlarm->width(), 123);
    window.grp2->resize(window.grp2->width(), 179);
    window.grp1->setGeometry(window.grp1->x(), 575, window.grp1->width(), 181);
    window.mmoTripInfo->resize(window.mmoTripInfo->width(), 146);
    // The two groups overlap by two pixels: the alarm group's bottom edge goes on
    // top, over the blank strip above the trip group's caption.
    window.grp1->stackUnder(window.grp2);
}

// The single alarm of this edition carries temperature limits only, so every
// other record must be switched off.
bool replyIsSingleAlarm(const TParamter& window)
{
    return AllSwitchedOff(window.RecvBuf,
                          {TemperatureL2, TemperatureH2, TemperatureH3, HumidityL1, HumidityH1});
}

void applySingleAlarm(TParamter& window)
{
    const std::uint8_t* b = window.RecvBuf;
    window.edtSingleL1->setText(SignedDecimalText(b + alarmRecordOffset(TemperatureL1), window.DecSep));
    window.edtSingleH1->setText(SignedDecimalText(b + alarmRecordOffset(TemperatureH1), window.DecSep));
}

void buildSingleAlarm(TParamter& window)
{
    std::uint8_t* b = window.SendBuf;
    WriteSingleAlarmRecord(b + alarmRecordOffset(TemperatureL1), window.edtSingleL1->text(), window.DecSep);
    WriteSingleAlarmRecord(b + alarmRecordOffset(TemperatureH1), window.edtSingleH1->text(), window.DecSep);
    for (const AlarmRecord record : {TemperatureL2, TemperatureH2, TemperatureH3, HumidityL1, HumidityH1})
        WriteSwitchedOffRecord(b + alarmRecordOffset(record));
}
QString backgroundPicture() { return QStringLiteral(":/pictures/measuretemp-background.png"); }
QString aboutPicture() { return QStringLiteral(":/pictures/measuretemp-about-background.png"); }

} // namespace edition
