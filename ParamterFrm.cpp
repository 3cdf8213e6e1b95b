/*
 * Builds and prepares the logger's main settings window. createControls, run from the constructor,
 * lays out the picture buttons, the four groups, the off-view controls that only carry settings,
 * the multiple-alarm panel, the edition's single-alarm panel, the serial link and two timers;
 * FormCreate then sets the background colour. FormShow, attached to OnShow, fills the drop-down
 * lists, sets the alarm and start-mode defaults, puts the local time into the clock lists and
 * starts the clock timer. alarmRowsInBlockOrder bundles each alarm row's controls in the settings
 * block's order, so that code can loop over the seven rows.
 */
#include "ParamterFrm.h"
#include "platform/Dialogs.h"
#include "Edition.h"
#include "ParamterFrmDescription.h"
#include "platform/Services.h"
#include <algorithm>

TParamter* Paramter = nullptr;

using namespace describe;

namespace {

// "UTC-12:00" to "UTC+14:00" in steps of 30 minutes: the settings find a zone
// by this text and the clock takes its offset from the item index.
QStringList zoneTexts()
{
    QStringList result;
    for (int i = 0; i <= 52; ++i) {
        // Item i lies (i - 24) half hours from UTC: i = 0 gives -720 minutes, "UTC-12:00"; i = 24
        // gives "UTC+00:00"; i = 52 gives 840 minutes, "UTC+14:00", so the list holds 53 items.
        const int minutes = (i - 24) * 30;
        // Hours and minutes come from the magnitude because C++ division keeps the sign: -90 would
        // give -1 and -30, while 90 gives "01" and "30", written after the '-' as "UTC-01:30".
        // Zero takes '+'.
        const int magnitude = minutes < 0 ? -minutes : minutes;
        result << QStringLiteral("UTC%1%2:%3")
                      .arg(minutes < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                      .arg(magnitude / 60, 2, 10, QLatin1Char('0'))
                      .arg(magnitude % 60, 2, 10, QLatin1Char('0'));
    }
    return result;
}

// Appends the items and selects the first, so each list filled here starts on its first item.
void fill(DropDownList* list, const QStringList& items)
{
    list->addItems(items);
    list->setItemIndex(0);
}

// Lefts of a date-and-time row: each list, then the letter after it.
constexpr int timeList[6] = {160, 272, 358, 444, 530, 616};
constexpr int timeWidth[6] = {80, 56, 56, 56, 56, 56};
// Each letter sits 4 pixels right of its list: 160 + 80 + 4 = 244 for the year, 272 + 56 + 4 = 332
// for the month.
constexpr int timeLetter[6] = {244, 332, 418, 504, 590, 676};

// Lefts of a row of the multiple-alarm panel.
enum AlarmColumn { BoxLeft = 6, CaptionLeft = 30, LimitLeft = 240, ModeLeft = 380, DelayLeft = 520 };

} // namespace

TParamter::TParamter(QWidget* parent) : platform::Form(979, 789, Position::ScreenCenter, parent)
{
    // Controls are created before OnShow is attached and before FormCreate runs, so both handlers
    // find every member pointer set.
    createControls();
    OnShow = handler(this, &TParamter::FormShow);
    FormCreate(this);
}

// PortList stays nullptr until FormShow allocates it, and deleting nullptr does nothing, so
// destroying a window that was never shown deletes nothing here.
TParamter::~TParamter() { delete PortList; }

// The block order differs from the panel's top-to-bottom order (H3, H2, H1, L1, L2, Humidity H1,
// Humidity L1). Temperature L1 and H1 carry a null box and a null enable because their rows have
// no check box.
std::array<AlarmRow, 7> TParamter::alarmRowsInBlockOrder() const
{
    return {{
        {nullptr, nullptr, edtTemperatureL1, cbbTemperatureL1, cbbTemperatureL1H, cbbTemperatureL1M,
         cbbTemperatureL1S},
        {chkTemperatureL2, &TParamter::EnableTemperatureL2, edtTemperatureL2, cbbTemperatureL2, cbbTemperatureL2H,
         cbbTemperatureL2M, cbbTemperatureL2S},
        {nullptr, nullptr, edtTemperatureH1, cbbTemperatureH1, cbbTemperatureH1H, cbbTemperatureH1M,
         cbbTemperatureH1S},
        {chkTemperatureH2, &TParamter::EnableTemperatureH2, edtTemperatureH2, cbbTemperatureH2, cbbTemperatureH2H,
         cbbTemperatureH2M, cbbTemperatureH2S},
        {chkTemperatureH3, &TParamter::EnableTemperatureH3, edtTemperatureH3, cbbTemperatureH3, cbbTemperatureH3H,
         cbbTemperatureH3M, cbbTemperatureH3S},
        {chkHumidityL1, &TParamter::EnableHumidityL1, edtHumidityL1, cbbHumidityL1, cbbHumidityL1H, cbbHumidityL1M,
         cbbHumidityL1S},
        {chkHumidityH1, &TParamter::EnableHumidityH1, edtHumidityH1, cbbHumidityH1, cbbHumidityH1H, cbbHumidityH1M,
         cbbHumidityH1S},
    }};
}

void TParamter::createControls()
{
    // No title bar shows a caption; the task bar shows the window's title, which is
    // the application's title as on the platform this tool comes from.
    setWindowTitle(platform::applicationTitle());

    // Pictures, bottom to top; the pressed look of a button lies under its normal one.
    img1 = picture(this, "img1", edition::backgroundPicture(), {0, 0, 978, 789});
    // Each button is a pressed and a normal picture on the same rectangle; the normal one, created
    // second, covers the pressed one.
    imgRead0 = picture(this, "imgRead0", ":/pictures/read-pressed.png", {54, 168, 76, 76});
    imgRead = picture(this, "imgRead", ":/pictures/read.png", {54, 168, 76, 76});
    imgSave0 = picture(this, "imgSave0", ":/pictures/save-pressed.png", {54, 284, 76, 76});
    imgSave = picture(this, "imgSave", ":/pictures/save.png", {54, 284, 76, 76});
    // Back starts hidden, together with its pressed look.
    imgBack0 = picture(this, "imgBack0", ":/pictures/back-pressed.png", {54, 400, 76, 76}, Hidden);
    imgBack = picture(this, "imgBack", ":/pictures/back.png", {54, 400, 76, 76}, Hidden);
    imgAbout = picture(this, "imgAbout", ":/pictures/about.png", {793, 17, 36, 36});
    imgHelp = picture(this, "imgHelp", ":/pictures/help.png", {836, 17, 36, 36});
    imgMin = picture(this, "imgMin", ":/pictures/min.png", {885, 21, 24, 24});
    imgClose = picture(this, "imgClose", ":/pictures/close.png", {929, 21, 23, 24});
    // The veil spans the whole window and starts hidden.
    imgTran = picture(this, "imgTran", ":/pictures/veil.png", {0, 0, 979, 789}, Hidden);

    img1->OnMouseMove = [this](QObject* sender, Qt::KeyboardModifiers shift, int x, int y) {
        img1MouseMove(sender, shift, x, y);
    };
    // Both pictures of a button share the click handler, so a click reaches it whichever of the
    // two is on top; only the normal picture reports mouse-down.
    imgRead0->OnClick = imgRead->OnClick = handler(this, &TParamter::imgReadClick);
    imgRead->OnMouseDown = mouseDownHandler(this, &TParamter::imgReadMouseDown);
    imgSave0->OnClick = imgSave->OnClick = handler(this, &TParamter::imgSaveClick);
    imgSave->OnMouseDown = mouseDownHandler(this, &TParamter::imgSaveMouseDown);
    imgBack0->OnClick = imgBack->OnClick = handler(this, &TParamter::imgBackClick);
    imgBack->OnMouseDown = mouseDownHandler(this, &TParamter::imgBackMouseDown);
    // These four have a single picture each and no pressed look.
    imgAbout->OnClick = handler(this, &TParamter::imgAboutClick);
    imgHelp->OnClick = handler(this, &TParamter::imgHelpClick);
    imgMin->OnClick = handler(this, &TParamter::imgMinClick);
    imgClose->OnClick = handler(this, &TParamter::imgCloseClick);

    // The groups stack with no gap: each top is the one above plus its height, 104 + 159 = 263,
    // 263 + 135 = 398, 398 + 208 = 606.
    grb1 = group(this, "grb1", "Device Info", {160, 104, 785, 159});
    grp3 = group(this, "grp3", "Log Setting", {160, 263, 785, 135});
    grp2 = group(this, "grp2", "Alarm Setting", {160, 398, 785, 208});
    grp1 = group(this, "grp1", "Trip Information", {160, 606, 785, 150});

    // The veil tints the pictures only: it lies under the groups and lets the mouse through.
    imgTran->stackUnder(grb1);
    imgTran->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Device Info: what the user sees.
    label(grb1, "lblSerialNumber", "Serial Number", {20, 36, 130, 26});
    // CheckInput refuses a save unless this text is exactly 9 characters long.
    edtSerialNumber = edit(grb1, "edtSerialNumber", {160, 36, 200, 26},
                           keyHandler(this, &TParamter::edtSerialNumberKeyPress), 9);
    label(grb1, "lblTempUnit", "Temp. Unit", {20, 76, 130, 26});
    rbC = radio(grb1, "rbC", "°C", {160, 76, 70, 26}, handler(this, &TParamter::rbClick), Checked);
    rbF = radio(grb1, "rbF", "°F", {240, 76, 70, 26}, handler(this, &TParamter::rbClick));
    label(grb1, "lblTimeZone", "Time Zone", {400, 76, 116, 26});
    // Index 24 of zoneTexts is "UTC+00:00", the zone selected at the start.
    cbbTimeZone = list(grb1, "cbbTimeZone", {520, 76, 160, 26}, zoneTexts(), 24);
    // The start-time row lies hidden over the system-time row.
    const auto dateTimeRow = [this](const QString& role, const QString& caption, unsigned state,
                                    std::array<DropDownList**, 6> lists) {
        // Names use N for the minute so that cbbSystemTimeN does not clash with the month's
        // cbbSystemTimeM, while the letters shown keep M for both.
        const char* parts = "YMDHNS";
        const char* letters = "YMDHMS";
        // Every control of a row shares the top 116 and the given state; this is how the hidden
        // start-time row lies exactly over the system-time row.
        label(grb1, "lbl" + role, caption, {20, 116, 130, 26}, state);
        for (int k = 0; k < 6; ++k) {
            const QString name = role + QLatin1Char(parts[k]);
            *lists[k] = list(grb1, "cbb" + name, {timeList[k], 116, timeWidth[k], 26}, {}, -1, state);
            label(grb1, "lbl" + name, QString(QLatin1Char(letters[k])), {timeLetter[k], 116, 20, 26}, state);
        }
    };
    // The member pointers are passed by address so the lambda can assign them, in the same Y M D H
    // N S order as parts.
    dateTimeRow("SystemTime", "System Time", Shown,
                {&cbbSystemTimeY, &cbbSystemTimeM, &cbbSystemTimeD, &cbbSystemTimeH, &cbbSystemTimeN, &cbbSystemTimeS});
    dateTimeRow("StartTime", "Start Time", Hidden,
                {&cbbStartTimeY, &cbbStartTimeM, &cbbStartTimeD, &cbbStartTimeH, &cbbStartTimeN, &cbbStartTimeS});

    // Device Info: beyond the group's right edge, so never seen.
    label(grb1, "lblStopMode", "Stop Mode", {800, 36, 120, 26});
    cbbStopMode = list(grb1, "cbbStopMode", {932, 36, 240, 26}, {}, -1, Disabled);
    label(grb1, "lblProbeMode", "Probe Mode", {800, 68, 220, 26});
    cbbProbeMode = list(grb1, "cbbProbeMode", {1049, 68, 120, 26}, {}, -1, Disabled);
    label(grb1, "lblCycleSwitch", "Cycle Switch", {800, 100, 220, 26});
    cbbCycleSwitch = list(grb1, "cbbCycleSwitch", {1049, 100, 120, 26}, {}, -1, Disabled);
    label(grb1, "lblCalibrationTemp", "Calibration Temperature", {800, 132, 220, 26});
    edtCalibrationTemp = edit(grb1, "edtCalibrationTemp", {1056, 132, 120, 26},
                              keyHandler(this, &TParamter::edtNumberKeyPress), 0, Disabled);
    label(grb1, "lblCalibrationHumidity", "Calibration Humidity", {800, 164, 220, 26});
    edtCalibrationHumidity = edit(grb1, "edtCalibrationHumidity", {1029, 164, 120, 26},
                                  keyHandler(this, &TParamter::edtNumberKeyPress), 0, Disabled);
    label(grb1, "lblTemporaryPDFStartup", "Temporary PDF Startup", {800, 196, 220, 26});
    cbbTemporaryPDFStartup = list(grb1, "cbbTemporaryPDFStartup", {1023, 196, 120, 26}, {}, -1, Disabled);
    label(grb1, "lblPasswordStartup", "Password Startup", {800, 236, 220, 26});
    cbbPasswordStartup = list(grb1, "cbbPasswordStartup", {1057, 236, 120, 26}, {}, -1, Disabled,
                              handler(this, &TParamter::cbbPasswordStartupChange));
    label(grb1, "lblPassword", "Password", {800, 268, 220, 26});
    // When Password Startup is on its second item, CheckInput requires exactly 6 characters here.
    edtPassword = edit(grb1, "edtPassword", {1056, 268, 120, 26}, keyHandler(this, &TParamter::edtCharKeyPress),
                       6, Disabled);

    // Device Info: below the group's bottom edge, so never seen even when a read shows it.
    pnlMultipleAlarm = panel(grb1, "pnlMultipleAlarm", {20, 366, 765, 280}, Hidden);
    label(pnlMultipleAlarm, "lblAlarmZone", "Alarm Zone", {CaptionLeft, 4, 200, 26});
    label(pnlMultipleAlarm, "lblAlarmLimit", "Temperature/Humidity", {LimitLeft, 4, 130, 26});
    label(pnlMultipleAlarm, "lblAlarmMode", "Alarm Mode", {ModeLeft, 4, 130, 26});
    label(pnlMultipleAlarm, "lblAlarmDelay", "Alarm Delay", {DelayLeft, 4, 240, 26});
    // box is null for rows that cannot be switched off; then no check box is made and onClick is
    // not used.
    const auto row = [this](const char* role, const QString& caption, int top, CheckBox** box,
                            void (TParamter::*onClick)(QObject*), Edit*& limit, DropDownList*& mode,
                            DropDownList*& hours, DropDownList*& minutes, DropDownList*& seconds) {
        const QByteArray name(role);
        if (box)
            *box = check(pnlMultipleAlarm, "chk" + name, {BoxLeft, top, 20, 26}, handler(this, onClick));
        label(pnlMultipleAlarm, "lbl" + name, caption, {CaptionLeft, top, 200, 26});
        limit = edit(pnlMultipleAlarm, "edt" + name, {LimitLeft, top, 120, 26},
                     keyHandler(this, &TParamter::edtNumberKeyPress));
        // Only the mode list is filled here; FormShow fills the delay lists through
        // alarmRowsInBlockOrder.
        mode = list(pnlMultipleAlarm, "cbb" + name, {ModeLeft, top, 120, 26}, {"Single", "Cumulative"}, 0);
        // Delay lists stand at DelayLeft, DelayLeft + 80 and DelayLeft + 160, each 56 wide, with
        // its letter 4 pixels after it: the hours list spans 520 to 576 and "H" sits at 580.
        hours = list(pnlMultipleAlarm, "cbb" + name + "H", {DelayLeft, top, 56, 26});
        label(pnlMultipleAlarm, "lbl" + name + "H", "H", {DelayLeft + 60, top, 20, 26});
        minutes = list(pnlMultipleAlarm, "cbb" + name + "M", {DelayLeft + 80, top, 56, 26});
        label(pnlMultipleAlarm, "lbl" + name + "M", "M", {DelayLeft + 140, top, 20, 26});
        seconds = list(pnlMultipleAlarm, "cbb" + name + "S", {DelayLeft + 160, top, 56, 26});
        label(pnlMultipleAlarm, "lbl" + name + "S", "S", {DelayLeft + 220, top, 20, 26});
    };
    // Rows step down by 34 pixels, from 36 to 240.
    row("TemperatureH3", "Temperature H3:Over", 36, &chkTemperatureH3, &TParamter::chkTemperatureH3Click,
        edtTemperatureH3, cbbTemperatureH3, cbbTemperatureH3H, cbbTemperatureH3M, cbbTemperatureH3S);
    row("TemperatureH2", "Temperature H2:Over", 70, &chkTemperatureH2, &TParamter::chkTemperatureH2Click,
        edtTemperatureH2, cbbTemperatureH2, cbbTemperatureH2H, cbbTemperatureH2M, cbbTemperatureH2S);
    // H1 and L1 get no box, so CheckInput always requires their limits when the multiple alarm is
    // chosen.
    row("TemperatureH1", "Temperature H1:Over", 104, nullptr, nullptr,
        edtTemperatureH1, cbbTemperatureH1, cbbTemperatureH1H, cbbTemperatureH1M, cbbTemperatureH1S);
    row("TemperatureL1", "Temperature L1:Below", 138, nullptr, nullptr,
        edtTemperatureL1, cbbTemperatureL1, cbbTemperatureL1H, cbbTemperatureL1M, cbbTemperatureL1S);
    row("TemperatureL2", "Temperature L2:Below", 172, &chkTemperatureL2, &TParamter::chkTemperatureL2Click,
        edtTemperatureL2, cbbTemperatureL2, cbbTemperatureL2H, cbbTemperatureL2M, cbbTemperatureL2S);
    row("HumidityH1", "Humidity H1:Over", 206, &chkHumidityH1, &TParamter::chkHumidityH1Click,
        edtHumidityH1, cbbHumidityH1, cbbHumidityH1H, cbbHumidityH1M, cbbHumidityH1S);
    row("HumidityL1", "Humidity L1:Below", 240, &chkHumidityL1, &TParamter::chkHumidityL1Click,
        edtHumidityL1, cbbHumidityL1, cbbHumidityL1H, cbbHumidityL1M, cbbHumidityL1S);

    // Log Setting.
    label(grp3, "lblStartMode", "Start Mode", {20, 38, 130, 26});
    // Changes of start mode go to cbbStartModeChange; FormShow fills the list with Right Now,
    // Delayed and Timing.
    cbbStartMode = list(grp3, "cbbStartMode", {160, 38, 160, 26}, {}, -1, Shown,
                        handler(this, &TParamter::cbbStartModeChange));
    label(grp3, "lblStartDelay", "Start Delay", {20, 84, 130, 26});
    cbbStartDelayH = list(grp3, "cbbStartDelayH", {160, 84, 56, 26});
    label(grp3, "lblStartDelayH", "H", {220, 84, 20, 26});
    cbbStartDelayM = list(grp3, "cbbStartDelayM", {246, 84, 56, 26});
    label(grp3, "lblStartDelayM", "M", {306, 84, 20, 26});
    label(grp3, "lblLogInterval", "Log Interval", {400, 84, 116, 26});
    cbbLogIntervalH = list(grp3, "cbbLogIntervalH", {520, 84, 56, 26});
    label(grp3, "lblLogIntervalH", "H", {580, 84, 20, 26});
    cbbLogIntervalM = list(grp3, "cbbLogIntervalM", {606, 84, 56, 26});
    label(grp3, "lblLogIntervalM", "M", {666, 84, 20, 26});
    // The seconds part of the log interval is hidden, together with its letter.
    cbbLogIntervalS = list(grp3, "cbbLogIntervalS", {692, 84, 56, 26}, {}, -1, Hidden);
    label(grp3, "lblLogIntervalS", "S", {752, 84, 20, 26}, Hidden);

    // Alarm Setting; the edition fills the single-alarm panel.
    rbNoAlarm = radio(grp2, "rbNoAlarm", "No Alarm", {20, 31, 160, 22}, handler(this, &TParamter::rbClick), Checked);
    rbSingleAlarm = radio(grp2, "rbSingleAlarm", "Single Alarm", {200, 31, 160, 22}, handler(this, &TParamter::rbClick));
    rbMultipleAlarm = radio(grp2, "rbMultipleAlarm", "Multiple Alarm", {380, 31, 170, 22},
                            handler(this, &TParamter::rbClick), Hidden);
    // Created shown, but FormShow hides it again.
    pnlSingleAlarm = panel(grp2, "pnlSingleAlarm", {20, 54, 765, 153});

    // Trip Information.
    mmoTripInfo = memo(grp1, "mmoTripInfo", {20, 32, 745, 113}, 99);

    // The edition adds its limits only after the panel exists. The tab order then runs from the
    // last limit edit found in the panel to the trip memo, and it stays as it was if the edition
    // added no edit.
    edition::buildSingleAlarmPanel(*this);
    const auto singleLimits = pnlSingleAlarm->findChildren<Edit*>();
    if (!singleLimits.isEmpty())
        QWidget::setTabOrder(singleLimits.last(), mmoTripInfo);

    // The link starts on COM2 at 9600 baud; each received chunk goes, with its length, to
    // CommReceiveData.
    Comm = new TComm(this);
    Comm->setObjectName("Comm");
    Comm->CommName = QStringLiteral("COM2");
    Comm->BaudRate = 9600;
    Comm->ReadIntervalTimeout = 100;
    Comm->OnReceiveData = [this](QObject* sender, const char* buffer, unsigned short length) {
        CommReceiveData(sender, buffer, length);
    };
    // tmrRead fires every 3000 ms and tmrSysTime every 995 ms; FormShow enables the clock timer.
    tmrRead = new Timer(3000, this);
    tmrRead->setObjectName("tmrRead");
    tmrRead->OnTimer = handler(this, &TParamter::tmrReadTimer);
    tmrSysTime = new Timer(995, this);
    tmrSysTime->setObjectName("tmrSysTime");
    tmrSysTime->OnTimer = handler(this, &TParamter::tmrSysTimeTimer);
}

void TParamter::FormCreate(QObject*)
{
    // The button-face colour shows wherever no picture covers the window.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    setPalette(colours);
}

void TParamter::FormShow(QObject*)
{
    // Read from the locale on each show; the edition's apply and build steps use it to show and
    // read the limits.
    DecSep = GetDecimalSeparator();
    // Freed by the destructor.
    PortList = new QStringList;
    const std::uint8_t readParametersRequest[7] = {0xAA, 0x55, 0x14, 0x01, 0x11, 0x26, 0xAA};
    // The seven request bytes fill ReadCmd, which holds exactly seven.
    std::copy(std::begin(readParametersRequest), std::end(readParametersRequest), ReadCmd);

    const QStringList hours = numbers(0, 23);
    const QStringList sixty = numbers(0, 59);
    // Years well past today, so that the clock's year list keeps a selection.
    const QStringList years = numbers(2018, 2099);
    const QStringList disableEnable = {"Disable", "Enable"};
    fill(cbbLogIntervalH, hours);
    // This minute list ends at 60, where the other minute lists end at 59.
    fill(cbbLogIntervalM, numbers(0, 60));
    fill(cbbLogIntervalS, numbers(0, 50, 10));
    fill(cbbStartMode, {"Right Now", "Delayed", "Timing"});
    fill(cbbStartDelayH, hours);
    fill(cbbStartDelayM, sixty);
    // Both date-time rows get the same lists, with index k following the Y M D H N S order of
    // their names.
    for (const auto& dateTime :
         {std::array{cbbStartTimeY, cbbStartTimeM, cbbStartTimeD, cbbStartTimeH, cbbStartTimeN, cbbStartTimeS},
          std::array{cbbSystemTimeY, cbbSystemTimeM, cbbSystemTimeD, cbbSystemTimeH, cbbSystemTimeN, cbbSystemTimeS}}) {
        fill(dateTime[0], years);
        fill(dateTime[1], numbers(1, 12));
        // The day list offers 1 to 31 whatever the month.
        fill(dateTime[2], numbers(1, 31));
        fill(dateTime[3], hours);
        fill(dateTime[4], sixty);
        fill(dateTime[5], sixty);
    }
    fill(cbbStopMode, {"Stop by Button", "Stop by Software", "Stop by Button or Software"});
    fill(cbbProbeMode, {"Internal", "External"});
    fill(cbbCycleSwitch, {"Opened", "Closed"});
    fill(cbbPasswordStartup, disableEnable);
    fill(cbbTemporaryPDFStartup, disableEnable);

    edtCalibrationTemp->setText("0");
    edtCalibrationHumidity->setText("0");

    // Each alarm row's delay lists get hours, minutes and seconds; the mode lists were already
    // filled in createControls.
    for (const AlarmRow& row : alarmRowsInBlockOrder()) {
        fill(row.hours, hours);
        fill(row.minutes, sixty);
        fill(row.seconds, sixty);
    }

    // cbbStartMode has just been set to Right Now, its first item, and both start controls begin
    // disabled.
    EnableStartDelay(false);
    EnableStartTime(false);

    // No alarm is chosen and both alarm panels are hidden.
    rbNoAlarm->setChecked(true);
    pnlSingleAlarm->setVisible(false);
    pnlMultipleAlarm->setVisible(false);

    // Every row that can be switched off starts on; L1 and H1 have no box.
    for (CheckBox* box : {chkTemperatureH3, chkTemperatureH2, chkTemperatureL2, chkHumidityH1, chkHumidityL1})
        box->setChecked(true);

    const QDateTime now = platform::currentLocalTime();
    // Indexes follow from the lists' first values: years start at 2018, months and days at 1, and
    // hours, minutes and seconds at 0. So year 2030 selects 12, month 7 selects 6, day 15 selects
    // 14, and hour 10, minute 5 and second 30 select 10, 5 and 30.
    cbbSystemTimeY->setItemIndex(now.date().year() - 2018);
    cbbSystemTimeM->setItemIndex(now.date().month() - 1);
    cbbSystemTimeD->setItemIndex(now.date().day() - 1);
    cbbSystemTimeH->setItemIndex(now.time().hour());
    cbbSystemTimeN->setItemIndex(now.time().minute());
    cbbSystemTimeS->setItemIndex(now.time().second());

    // Started only after the clock lists hold the current time.
    tmrSysTime->setEnabled(true);

    // The link flags are reset on each show.
    ManualRead = false;
    FirstTick = true;
    DeviceFound = false;
}

QChar TParamter::GetDecimalSeparator()
{
    const QString separator = platform::localeDecimalSeparator();
    // Falls back to '.' when the locale's separator is not exactly one character.
    return separator.size() == 1 ? separator.front() : QLatin1Char('.');
}
