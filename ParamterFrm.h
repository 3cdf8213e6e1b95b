#pragma once
// TParamter: the main window. Its controls carry every setting of the logger,
// the seen ones and those that only take the logger's values to the next save.
#include "platform/Comm.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include <QStringList>
#include <array>
#include <cstdint>

using platform::CheckBox;
using platform::DropDownList;
using platform::Edit;
using platform::GroupBox;
using platform::Memo;
using platform::Panel;
using platform::Picture;
using platform::RadioButton;
using platform::TComm;
using platform::Timer;

class TParamter;

// One row of the multiple-alarm panel; chk and enable are null for the rows
// without a box, which cannot be switched off.
struct AlarmRow {
    CheckBox* chk;
    void (TParamter::*enable)(bool);
    Edit* edt;
    DropDownList* mode;
    DropDownList* hours;
    DropDownList* minutes;
    DropDownList* seconds;
};

// Replaces the list's content with the system's serial port names, sorted;
// leaves it as it was when they cannot be read.
void GetSerialPortList(QStringList& List);

class TParamter : public platform::Form {
    Q_OBJECT
public:
    explicit TParamter(QWidget* parent = nullptr);
    ~TParamter() override;

    // Pictures
    Picture* img1; Picture* imgTran;
    Picture* imgRead0; Picture* imgRead;
    Picture* imgSave0; Picture* imgSave;
    Picture* imgBack0; Picture* imgBack;
    Picture* imgAbout; Picture* imgHelp; Picture* imgMin; Picture* imgClose;

    // Groups and panels
    GroupBox* grb1; GroupBox* grp3; GroupBox* grp2; GroupBox* grp1;
    Panel* pnlSingleAlarm; Panel* pnlMultipleAlarm;

    // Device Info
    Edit* edtSerialNumber;
    RadioButton* rbC; RadioButton* rbF;
    DropDownList* cbbTimeZone;
    DropDownList* cbbSystemTimeY; DropDownList* cbbSystemTimeM; DropDownList* cbbSystemTimeD;
    DropDownList* cbbSystemTimeH; DropDownList* cbbSystemTimeN; DropDownList* cbbSystemTimeS;
    DropDownList* cbbStartTimeY; DropDownList* cbbStartTimeM; DropDownList* cbbStartTimeD;
    DropDownList* cbbStartTimeH; DropDownList* cbbStartTimeN; DropDownList* cbbStartTimeS;
    DropDownList* cbbStopMode; DropDownList* cbbProbeMode; DropDownList* cbbCycleSwitch;
    Edit* edtCalibrationTemp; Edit* edtCalibrationHumidity;
    DropDownList* cbbTemporaryPDFStartup; DropDownList* cbbPasswordStartup;
    Edit* edtPassword;

    // Multiple-alarm panel, rows from the top
    CheckBox* chkTemperatureH3; Edit* edtTemperatureH3; DropDownList* cbbTemperatureH3;
    DropDownList* cbbTemperatureH3H; DropDownList* cbbTemperatureH3M; DropDownList* cbbTemperatureH3S;
    CheckBox* chkTemperatureH2; Edit* edtTemperatureH2; DropDownList* cbbTemperatureH2;
    DropDownList* cbbTemperatureH2H; DropDownList* cbbTemperatureH2M; DropDownList* cbbTemperatureH2S;
    Edit* edtTemperatureH1; DropDownList* cbbTemperatureH1;
    DropDownList* cbbTemperatureH1H; DropDownList* cbbTemperatureH1M; DropDownList* cbbTemperatureH1S;
    Edit* edtTemperatureL1; DropDownList* cbbTemperatureL1;
    DropDownList* cbbTemperatureL1H; DropDownList* cbbTemperatureL1M; DropDownList* cbbTemperatureL1S;
    CheckBox* chkTemperatureL2; Edit* edtTemperatureL2; DropDownList* cbbTemperatureL2;
    DropDownList* cbbTemperatureL2H; DropDownList* cbbTemperatureL2M; DropDownList* cbbTemperatureL2S;
    CheckBox* chkHumidityH1; Edit* edtHumidityH1; DropDownList* cbbHumidityH1;
    DropDownList* cbbHumidityH1H; DropDownList* cbbHumidityH1M; DropDownList* cbbHumidityH1S;
    CheckBox* chkHumidityL1; Edit* edtHumidityL1; DropDownList* cbbHumidityL1;
    DropDownList* cbbHumidityL1H; DropDownList* cbbHumidityL1M; DropDownList* cbbHumidityL1S;

    // Log Setting
    DropDownList* cbbStartMode;
    DropDownList* cbbStartDelayH; DropDownList* cbbStartDelayM;
    DropDownList* cbbLogIntervalH; DropDownList* cbbLogIntervalM; DropDownList* cbbLogIntervalS;

    // Alarm Setting; the edition's panel fills the single-alarm limits
    RadioButton* rbNoAlarm; RadioButton* rbSingleAlarm; RadioButton* rbMultipleAlarm;
    Edit* edtSingleH1; Edit* edtSingleL1;
    // The temperature-and-humidity edition's only; null in the other.
    Edit* edtSingleHumidityH1 = nullptr; Edit* edtSingleHumidityL1 = nullptr;

    // Trip Information
    Memo* mmoTripInfo;

    // Components
    TComm* Comm;
    Timer* tmrRead;
    Timer* tmrSysTime;

    // The link
    std::uint8_t ReadCmd[7] = {};
    std::uint8_t RecvBuf[210] = {};
    std::uint8_t SendBuf[210] = {};
    QStringList* PortList = nullptr;
    int PortIndex = 0;
    QString PortName;
    bool ManualRead = false;
    bool DeviceFound = false;
    bool FirstTick = false;
    QChar DecSep = QLatin1Char('.');

    // The seven rows in the order of the settings' alarm block:
    // Temperature L1, L2, H1, H2, H3, Humidity L1, Humidity H1.
    std::array<AlarmRow, 7> alarmRowsInBlockOrder() const;

    // Window set-up
    void FormCreate(QObject* Sender);
    void FormShow(QObject* Sender);
    QChar GetDecimalSeparator();

    // Start mode, alarm rows and panels
    void EnableStartDelay(bool Value);
    void EnableStartTime(bool Value);
    void EnableTemperatureH3(bool Value);
    void EnableTemperatureH2(bool Value);
    void EnableTemperatureL2(bool Value);
    void EnableHumidityH1(bool Value);
    void EnableHumidityL1(bool Value);
    void cbbStartModeChange(QObject* Sender);
    void cbbPasswordStartupChange(QObject* Sender);
    void rbClick(QObject* Sender);
    void chkTemperatureH3Click(QObject* Sender);
    void chkTemperatureH2Click(QObject* Sender);
    void chkTemperatureL2Click(QObject* Sender);
    void chkHumidityH1Click(QObject* Sender);
    void chkHumidityL1Click(QObject* Sender);

    // The link
    void imgReadClick(QObject* Sender);
    void tmrReadTimer(QObject* Sender);
    void SendReadRequest();
    void CommReceiveData(QObject* Sender, const char* Buffer, unsigned short BufferLength);
    void imgSaveClick(QObject* Sender);

    // Settings: reply into the controls, controls into the write message
    void ApplyDeviceSettings();
    void ApplyAlarmSettings();
    void BuildDeviceSettings();
    void BuildAlarmSettings();

    // Input checks and key filters
    void CheckInput();
    void edtSerialNumberKeyPress(QObject* Sender, char& Key);
    void edtCharKeyPress(QObject* Sender, char& Key);
    void edtNumberKeyPress(QObject* Sender, char& Key);
    void edtHexKeyPress(QObject* Sender, char& Key);
    void edtIntKeyPress(QObject* Sender, char& Key);

    // Clock
    void tmrSysTimeTimer(QObject* Sender);

    // Window handling
    void imgReadMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void imgSaveMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void imgBackMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void imgBackClick(QObject* Sender);
    void img1MouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void imgMinClick(QObject* Sender);
    void imgCloseClick(QObject* Sender);
    void imgAboutClick(QObject* Sender);
    void imgHelpClick(QObject* Sender);

private:
    void createControls();
};

extern TParamter* Paramter;
