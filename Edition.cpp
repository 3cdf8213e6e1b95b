/*
 * Supplies the temperature-and-humidity edition's single alarm: the panel with four limit rows,
 * the test that a reply holds a single alarm, and the copying of the four limits from RecvBuf into
 * the edits and back into SendBuf. It also gives the edition's two picture paths.
 */
#include "Edition.h"
#include "ParamterFrm.h"
#include "ParamterFrmDescription.h"
#include "SignedDecimal.h"

namespace edition {

void buildSingleAlarmPanel(TParamter& window)
{
    using namespace describe;
    bevel(window.pnlSingleAlarm, "bvlSingleAlarm", {0, 0, 745, 2});
    window.edtSingleH1 = limitRow(window, "SingleH1", "Temperature H1:Over", "°C", 18, 16, 19);
    window.edtSingleL1 = limitRow(window, "SingleL1", "Temperature L1:Below", "°C", 51, 48, 51);
    window.edtSingleHumidityH1 = limitRow(window, "SingleHumidityH1", "Humidity H1:Over", "%", 84, 81, 84);
    window.edtSingleHumidityL1 = limitRow(window, "SingleHumidityL1", "Humidity L1:Below", "%", 117, 114, 117);
}

bool replyIsSingleAlarm(const TParamter& window)
{
    // These are the three records that buildSingleAlarm writes switched off, so a single-alarm
    // save that is read back passes this test.
    return AllSwitchedOff(window.RecvBuf, {TemperatureL2, TemperatureH2, TemperatureH3});
}

void applySingleAlarm(TParamter& window)
{
    const std::uint8_t* b = window.RecvBuf;
    // Each limit is found by its record's offset in the reply and shown with the user's decimal
    // separator, DecSep.
    window.edtSingleL1->setText(SignedDecimalText(b + alarmRecordOffset(TemperatureL1), window.DecSep));
    window.edtSingleH1->setText(SignedDecimalText(b + alarmRecordOffset(TemperatureH1), window.DecSep));
    window.edtSingleHumidityL1->setText(SignedDecimalText(b + alarmRecordOffset(HumidityL1), window.DecSep));
    window.edtSingleHumidityH1->setText(SignedDecimalText(b + alarmRecordOffset(HumidityH1), window.DecSep));
}

void buildSingleAlarm(TParamter& window)
{
    std::uint8_t* b = window.SendBuf;
    WriteSingleAlarmRecord(b + alarmRecordOffset(TemperatureL1), window.edtSingleL1->text(), window.DecSep);
    WriteSingleAlarmRecord(b + alarmRecordOffset(TemperatureH1), window.edtSingleH1->text(), window.DecSep);
    // The single alarm has no L2, H2 or H3, so their records are written switched off.
    for (const AlarmRecord record : {TemperatureL2, TemperatureH2, TemperatureH3})
        WriteSwitchedOffRecord(b + alarmRecordOffset(record));
    WriteSingleAlarmRecord(b + alarmRecordOffset(HumidityL1), window.edtSingleHumidityL1->text(), window.DecSep);
    WriteSingleAlarmRecord(b + alarmRecordOffset(HumidityH1), window.edtSingleHumidityH1->text(), window.DecSep);
}
QString backgroundPicture() { return QStringLiteral(":/pictures/rodazod-background.png"); }
QString aboutPicture() { return QStringLiteral(":/pictures/rodazod-about-background.png"); }

} // namespace edition
