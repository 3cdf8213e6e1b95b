// The settings block: a reply's bytes into the controls, the controls into the
// write message. Offsets are those of the frame (byte 0 is the leading 0xAA).
#include "Edition.h"
#include "ParamterFrm.h"
#include "SignedDecimal.h"
#include "platform/Conversions.h"

namespace {

// A list's shown number, low 8 bits; an empty text (no selection) fails.
std::uint8_t listNumber(const DropDownList* list)
{
    return std::uint8_t(platform::StrToInt(list->text()));
}

// The number made of the list text's characters at index and index + 1
// (the year's last two digits, the time zone's hours and minutes).
std::uint8_t textNumber(const QString& text, int index)
{
    // With "2024" and index 2 this reads "24". With a zone such as "UTC+05:30", index 4 gives "05"
    // and index 7 gives "30".
    return std::uint8_t(platform::StrToInt(text.mid(index, 2)));
}

// A code byte that selects item 0 or 1 of a list; other codes leave it alone.
void applyBinaryCode(DropDownList* list, std::uint8_t code)
{
    if (code <= 1)
        list->setItemIndex(code);
}

// The code of a list's item 0 or 1; a list without a selection is not written.
void buildBinaryCode(std::uint8_t& byte, const DropDownList* list)
{
    if (list->itemIndex() == 0 || list->itemIndex() == 1)
        byte = std::uint8_t(list->itemIndex());
}

// The index matches the sign byte at 34: 0 gives "UTC+" and any non-zero byte gives "UTC-".
const QString timeZoneSign[2] = {QStringLiteral("UTC+"), QStringLiteral("UTC-")};

} // namespace

// Reads RecvBuf after CommReceiveData has accepted a full read reply. Each byte or byte group
// moves one control, and a code the switches don't know leaves its control as it was.
void TParamter::ApplyDeviceSettings()
{
    const std::uint8_t* b = RecvBuf;

    cbbLogIntervalH->setItemIndex(b[17]);
    cbbLogIntervalM->setItemIndex(b[18]);
    // The byte is divided by 10 to get the item, so 30 and 35 seconds both select item 3.
    cbbLogIntervalS->setItemIndex(b[19] / 10);

    // This is the same table as stopModes in BuildDeviceSettings: 0x01, 0x10 and 0x11 give items
    // 0, 1 and 2.
    switch (b[22]) {
    case 0x01: cbbStopMode->setItemIndex(0); break;
    case 0x10: cbbStopMode->setItemIndex(1); break;
    case 0x11: cbbStopMode->setItemIndex(2); break;
    default: break;
    }

    // Delay mode and time mode share bytes 27 and 28. Delay mode reads them as delay hours and
    // minutes; time mode reads them as the start hour and minute.
    switch (b[23]) {
    case 0:
        cbbStartMode->setItemIndex(0);
        EnableStartDelay(false);
        EnableStartTime(false);
        break;
    case 1:
        cbbStartMode->setItemIndex(1);
        EnableStartDelay(true);
        EnableStartTime(false);
        cbbStartDelayH->setItemIndex(b[27]);
        cbbStartDelayM->setItemIndex(b[28]);
        break;
    case 2:
        cbbStartMode->setItemIndex(2);
        EnableStartDelay(false);
        EnableStartTime(true);
        // Byte 24 holds the year's last two digits, so 24 selects item 6.
        cbbStartTimeY->setItemIndex(b[24] - 18);
        cbbStartTimeM->setItemIndex(b[25] - 1);
        cbbStartTimeD->setItemIndex(b[26] - 1);
        cbbStartTimeH->setItemIndex(b[27]);
        cbbStartTimeN->setItemIndex(b[28]);
        cbbStartTimeS->setItemIndex(b[29]);
        break;
    default:
        break;
    }

    applyBinaryCode(cbbProbeMode, b[31]);

    // Checking the unit that is not yet checked runs rbClick.
    if (b[33] == 0)
        rbC->setChecked(true);
    else if (b[33] == 1)
        rbF->setChecked(true);

    // For bytes 0, 5, 30 this builds "UTC+05:30". It is matched by text, and a zone that no item
    // shows leaves the list unchanged.
    const QString zone = timeZoneSign[b[34] != 0 ? 1 : 0]
        + QStringLiteral("%1:%2").arg(b[35], 2, 10, QLatin1Char('0')).arg(b[36], 2, 10, QLatin1Char('0'));
    for (int i = 0; i < cbbTimeZone->count(); ++i) {
        if (cbbTimeZone->itemText(i) == zone) {
            cbbTimeZone->setItemIndex(i);
            break;
        }
    }

    applyBinaryCode(cbbCycleSwitch, b[37]);
    // Bytes 38 to 40 and 41 to 43 each hold a sign flag, a whole part and hundredths.
    edtCalibrationTemp->setText(SignedDecimalText(b + 38, DecSep));
    edtCalibrationHumidity->setText(SignedDecimalText(b + 41, DecSep));
    applyBinaryCode(cbbTemporaryPDFStartup, b[44]);

    // The password is read only with code 1. Any code other than 0 or 1 changes neither the list
    // nor the edit.
    if (b[45] == 0) {
        cbbPasswordStartup->setItemIndex(0);
        edtPassword->setEnabled(false);
    } else if (b[45] == 1) {
        cbbPasswordStartup->setItemIndex(1);
        edtPassword->setEnabled(true);
        edtPassword->setText(SettingsText(b + 46, 6));
    }

    mmoTripInfo->setText(SettingsText(b + 58, 100));
}

// Byte 158 at 0 means no alarm. Otherwise edition::replyIsSingleAlarm chooses between the
// single-alarm panel and the seven records of the multiple-alarm rows.
void TParamter::ApplyAlarmSettings()
{
    const std::uint8_t* b = RecvBuf;

    if (b[158] == 0) {
        pnlSingleAlarm->setVisible(false);
        pnlMultipleAlarm->setVisible(false);
        rbNoAlarm->setChecked(true);
        return;
    }

    if (edition::replyIsSingleAlarm(*this)) {
        pnlSingleAlarm->setVisible(true);
        pnlMultipleAlarm->setVisible(false);
        rbSingleAlarm->setChecked(true);
        edition::applySingleAlarm(*this);
        return;
    }

    pnlSingleAlarm->setVisible(false);
    pnlMultipleAlarm->setVisible(false);
    rbMultipleAlarm->setChecked(true);
    const auto rows = alarmRowsInBlockOrder();
    for (int k = 0; k < 7; ++k) {
        const AlarmRow& row = rows[k];
        const std::uint8_t* record = b + alarmRecordOffset(k);
        // A row with a check box whose record starts with 0xFF is switched off: it is unchecked
        // and its controls are disabled. Rows without a check box are always filled in.
        if (row.chk && record[0] == 0xFF) {
            row.chk->setChecked(false);
            (this->*row.enable)(false);
            continue;
        }
        if (row.chk)
            row.chk->setChecked(true);
        row.edt->setText(SignedDecimalText(record, DecSep));
        // Any non-zero mode byte selects item 1.
        row.mode->setItemIndex(record[3] != 0 ? 1 : 0);
        row.hours->setItemIndex(record[4]);
        row.minutes->setItemIndex(record[5]);
        row.seconds->setItemIndex(record[6]);
    }
}

// Writes into SendBuf after imgSaveClick has put the envelope in bytes 0 to 3. Where a list has no
// selection, or an index outside the switch, the byte keeps whatever SendBuf already held.
void TParamter::BuildDeviceSettings()
{
    std::uint8_t* b = SendBuf;

    WriteSettingsText(b + 4, edtSerialNumber->text(), 9);
    // Device identifier and the 16-bit number at 20..21: always 0.
    b[13] = b[14] = b[15] = b[16] = 0;
    b[17] = listNumber(cbbLogIntervalH);
    b[18] = listNumber(cbbLogIntervalM);
    b[19] = listNumber(cbbLogIntervalS);
    b[20] = b[21] = 0;

    static const std::uint8_t stopModes[3] = {0x01, 0x10, 0x11};
    if (cbbStopMode->itemIndex() >= 0 && cbbStopMode->itemIndex() < 3)
        b[22] = stopModes[cbbStopMode->itemIndex()];

    // Mode 0 writes only byte 23, so bytes 24 to 29 keep their earlier contents.
    switch (cbbStartMode->itemIndex()) {
    case 0:
        b[23] = 0;
        break;
    case 1:
        b[23] = 1;
        b[27] = listNumber(cbbStartDelayH);
        b[28] = listNumber(cbbStartDelayM);
        break;
    case 2:
        b[23] = 2;
        b[24] = textNumber(cbbStartTimeY->text(), 2);
        b[25] = listNumber(cbbStartTimeM);
        b[26] = listNumber(cbbStartTimeD);
        b[27] = listNumber(cbbStartTimeH);
        b[28] = listNumber(cbbStartTimeN);
        b[29] = listNumber(cbbStartTimeS);
        break;
    default:
        break;
    }

    b[30] = 0;
    buildBinaryCode(b[31], cbbProbeMode);
    b[32] = 0;
    b[33] = rbC->checked() ? 0 : 1;

    const QString zone = cbbTimeZone->text();
    // Any text that doesn't start with "UTC+" gives 1, an empty text included.
    b[34] = zone.startsWith(timeZoneSign[0]) ? 0 : 1;
    b[35] = textNumber(zone, 4);
    b[36] = textNumber(zone, 7);

    buildBinaryCode(b[37], cbbCycleSwitch);
    WriteSignedDecimal(b + 38, edtCalibrationTemp->text(), DecSep);
    WriteSignedDecimal(b + 41, edtCalibrationHumidity->text(), DecSep);
    buildBinaryCode(b[44], cbbTemporaryPDFStartup);

    switch (cbbPasswordStartup->itemIndex()) {
    case 0:
        b[45] = 0;
        break;
    case 1:
        b[45] = 1;
        WriteSettingsText(b + 46, edtPassword->text(), 6);
        break;
    default:
        break;
    }

    // These lists were refreshed by tmrSysTimeTimer just before this call.
    b[52] = textNumber(cbbSystemTimeY->text(), 2);
    b[53] = listNumber(cbbSystemTimeM);
    b[54] = listNumber(cbbSystemTimeD);
    b[55] = listNumber(cbbSystemTimeH);
    b[56] = listNumber(cbbSystemTimeN);
    b[57] = listNumber(cbbSystemTimeS);

    // The memo's text has CR LF between lines, as the logger keeps it.
    WriteSettingsText(b + 58, mmoTripInfo->text(), 100);
}

// The radios are tested in the order none, multiple, single. With no radio checked, byte 158 is
// left as it was.
void TParamter::BuildAlarmSettings()
{
    std::uint8_t* b = SendBuf;

    if (rbNoAlarm->checked()) {
        b[158] = 0;
        return;
    }

    if (rbMultipleAlarm->checked()) {
        b[158] = 1;
        const auto rows = alarmRowsInBlockOrder();
        for (int k = 0; k < 7; ++k) {
            const AlarmRow& row = rows[k];
            std::uint8_t* record = b + alarmRecordOffset(k);
            if (row.chk && !row.chk->checked()) {
                WriteSwitchedOffRecord(record);
                continue;
            }
            // These records are BCD, unlike the plain bytes at 38 to 43. For "12.5", Bcd("12")
            // gives 0x12 and the hundredths 50 give 0x50.
            WriteSignedDecimalBcd(record, row.edt->text(), DecSep);
            record[3] = row.mode->itemIndex() == 0 ? 0 : 1;
            record[4] = Bcd(row.hours->text());
            record[5] = Bcd(row.minutes->text());
            record[6] = Bcd(row.seconds->text());
        }
        return;
    }

    if (rbSingleAlarm->checked()) {
        b[158] = 1;
        edition::buildSingleAlarm(*this);
    }
}
