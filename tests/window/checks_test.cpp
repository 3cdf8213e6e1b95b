// The checks that open every save: which field refuses it, the message, where
// the focus goes, and that nothing of the save runs after a refusal.
#include "support/Fixtures.h"
#include "support/RealBox.h"
#include "platform/Exceptions.h"
#include <QApplication>
#include <QTest>
#include <cstring>

using platform::MsgButton;
using platform::MsgIcon;

namespace {

// Alarm picks which limit edits chooseAlarm fills before a row's arrange step runs; None leaves
// every limit edit as it was.
enum class Alarm { None, Single, Multiple };

// Filled alarm limits for the mode; the row under test then breaks what it needs.
void chooseAlarm(TParamter* w, Alarm alarm)
{
    // Multiple fills all seven multiple-alarm limits with a valid value, so only the limit a row
    // breaks can fail. Single fills only its own H1 and L1.
    if (alarm == Alarm::Multiple) {
        w->rbMultipleAlarm->setChecked(true);
        for (Edit* limit : {w->edtTemperatureH3, w->edtTemperatureH2, w->edtTemperatureH1, w->edtTemperatureL1,
                            w->edtTemperatureL2, w->edtHumidityH1, w->edtHumidityL1})
            limit->setText("10.5");
    } else if (alarm == Alarm::Single) {
        w->rbSingleAlarm->setChecked(true);
        w->edtSingleH1->setText("25");
        w->edtSingleL1->setText("-5");
    }
}

// The name is also the gtest case name through caseName. arrange runs after chooseAlarm, so it can
// undo a limit that was just filled.
struct InputCase {
    const char* name;
    Alarm alarm;
    void (*arrange)(TParamter* w);
};

// A shown, active window with a valid serial number and the focus in the memo.
template <typename Case>
class CheckInputTest : public WindowTest, public ::testing::WithParamInterface<Case> {
protected:
    // The order matters here. The window must be active before any focus check means anything. A
    // valid serial is set first, so rows aimed at later fields don't trip the serial check. Focus
    // goes to the memo, so a check that leaves focus alone can be seen there. Only then do the
    // alarm mode and the row's own breakage apply.
    void SetUp() override
    {
        WindowTest::SetUp();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        w->edtSerialNumber->setText("A12345678");
        w->mmoTripInfo->setFocus();
        const Case& c = this->GetParam();
        chooseAlarm(w, c.alarm);
        c.arrange(w);
    }
};

// This prints the row name, not raw struct bytes, in gtest failure output.
void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }

template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

// field points to the edit that must be refused. takesFocus says whether the refusal moves focus
// and selection to it. message is the exact box text expected.
struct RefusedSave : InputCase {
    Edit* TParamter::*field;
    bool takesFocus;
    const char* message;
};

void PrintTo(const RefusedSave& c, std::ostream* os) { *os << c.name; }

const char* const serialMessage = "The Serial Number can not be empty and the Serial Number length is 9";

// The last three rows break two checks at once, and the one that wins shows the order the checks
// run in.
const RefusedSave refusedSaves[] = {
    {{"SerialEmpty", Alarm::None, [](TParamter* w) { w->edtSerialNumber->setText(""); }},
     &TParamter::edtSerialNumber, true, serialMessage},
    {{"SerialOf8", Alarm::None, [](TParamter* w) { w->edtSerialNumber->setText("A1234567"); }},
     &TParamter::edtSerialNumber, true, serialMessage},
    {{"SerialOf10", Alarm::None, [](TParamter* w) { w->edtSerialNumber->setText("A123456789"); }},
     &TParamter::edtSerialNumber, true, serialMessage},
    {{"CalibrationTempSpaces", Alarm::None, [](TParamter* w) { w->edtCalibrationTemp->setText("   "); }},
     &TParamter::edtCalibrationTemp, false, "The Calibration Temperature can not be empty"},
    {{"CalibrationHumidityDash", Alarm::None, [](TParamter* w) { w->edtCalibrationHumidity->setText("-"); }},
     &TParamter::edtCalibrationHumidity, false, "The Calibration Humidity can not be empty"},
    {{"PasswordOf5", Alarm::None,
      [](TParamter* w) {
          // The password is only checked with startup item 1 chosen and the edit enabled. The
          // accepted rows show it is skipped when disabled or when no item is chosen.
          w->cbbPasswordStartup->setItemIndex(1);
          w->edtPassword->setEnabled(true);
          w->edtPassword->setText("12345");
      }},
     &TParamter::edtPassword, true, "The Password can not be empty and the Password length is 6"},
    {{"TemperatureH3Blank", Alarm::Multiple, [](TParamter* w) { w->edtTemperatureH3->setText(""); }},
     &TParamter::edtTemperatureH3, true, "The Temperature H3 can not be empty"},
    {{"TemperatureH2DashInSpaces", Alarm::Multiple, [](TParamter* w) { w->edtTemperatureH2->setText(" - "); }},
     &TParamter::edtTemperatureH2, true, "The Temperature H2 can not be empty"},
    {{"TemperatureH1Blank", Alarm::Multiple, [](TParamter* w) { w->edtTemperatureH1->setText(" \t"); }},
     &TParamter::edtTemperatureH1, true, "The Temperature H1 can not be empty"},
    {{"TemperatureL1Dash", Alarm::Multiple, [](TParamter* w) { w->edtTemperatureL1->setText("-"); }},
     &TParamter::edtTemperatureL1, true, "The Temperature L1 can not be empty"},
    {{"TemperatureL2DashChecked", Alarm::Multiple, [](TParamter* w) { w->edtTemperatureL2->setText("-"); }},
     &TParamter::edtTemperatureL2, true, "The Temperature L2 can not be empty"},
    {{"TemperatureL2DashUnchecked", Alarm::Multiple,
      [](TParamter* w) {
          // An unchecked L2 row holding a lone dash is still refused, but focus stays in the memo.
          // Left empty, the same unchecked row passes (see UncheckedRowLeftEmpty).
          w->chkTemperatureL2->setChecked(false);
          w->edtTemperatureL2->setText("-");
      }},
     &TParamter::edtTemperatureL2, false, "The Temperature L2 can not be empty"},
    {{"HumidityH1Blank", Alarm::Multiple, [](TParamter* w) { w->edtHumidityH1->setText(""); }},
     &TParamter::edtHumidityH1, true, "The Humidity H1 can not be empty"},
    {{"HumidityL1Spaces", Alarm::Multiple, [](TParamter* w) { w->edtHumidityL1->setText("  "); }},
     &TParamter::edtHumidityL1, true, "The Humidity L1 can not be empty"},
    {{"SingleH1Blank", Alarm::Single, [](TParamter* w) { w->edtSingleH1->setText(""); }},
     &TParamter::edtSingleH1, true, "The Temperature H1 can not be empty"},
    {{"SingleL1Blank", Alarm::Single, [](TParamter* w) { w->edtSingleL1->setText(""); }},
     &TParamter::edtSingleL1, true, "The Temperature L1 can not be empty"},
    // Only the first failing check speaks.
    {{"SerialBeforeSingleH1", Alarm::Single,
      [](TParamter* w) {
          // An 8-character serial and an empty SingleH1 give only the serial message, since the
          // test requires exactly one box.
          w->edtSerialNumber->setText("A1234567");
          w->edtSingleH1->setText("");
      }},
     &TParamter::edtSerialNumber, true, serialMessage},
    {{"H3BeforeL1", Alarm::Multiple,
      [](TParamter* w) {
          // L1 is set before H3 yet H3 is reported, so H3 is checked before L1.
          w->edtTemperatureL1->setText("");
          w->edtTemperatureH3->setText("-");
      }},
     &TParamter::edtTemperatureH3, true, "The Temperature H3 can not be empty"},
    {{"CalibrationBeforePassword", Alarm::None,
      [](TParamter* w) {
          // Calibration wins even with the password enabled, so the calibration check comes first.
          w->edtCalibrationTemp->setText("");
          w->cbbPasswordStartup->setItemIndex(1);
          w->edtPassword->setEnabled(true);
      }},
     &TParamter::edtCalibrationTemp, false, "The Calibration Temperature can not be empty"},
};

using RefusedSaveTest = CheckInputTest<RefusedSave>;

TEST_P(RefusedSaveTest, ShowsOnlyThatMessageAndSendsNothing)
{
    const RefusedSave& row = GetParam();
    // This resolves the row's member pointer on this window.
    Edit* field = w->*row.field;
    const QString fieldText = field->text();
    // The read timer is switched on beforehand, so the later check that it is off shows the save
    // turned it off even when refused.
    w->tmrRead->setEnabled(true);
    // The buffer is filled with 0x5A XOR index (byte 0 is 0x5A, byte 1 is 0x5B, and so on). Any
    // write into SendBuf would break the final memcmp.
    std::uint8_t previousSave[sizeof w->SendBuf];
    for (std::size_t i = 0; i < sizeof previousSave; ++i)
        previousSave[i] = static_cast<std::uint8_t>(0x5A ^ i);
    std::memcpy(w->SendBuf, previousSave, sizeof previousSave);

    platform::dispatch([this] { w->imgSaveClick(w->imgSave); });

    // Exactly one box proves that only the first failing check speaks. On failure, every text
    // shown is joined into the message.
    ASSERT_EQ(boxes.boxes.size(), 1) << boxes.texts().join(" | ").toStdString();
    const auto& box = boxes.boxes.first();
    EXPECT_EQ(box.text, QString::fromLatin1(row.message));
    EXPECT_EQ(box.title, "Prompt");
    EXPECT_EQ(box.icon, MsgIcon::Information);
    EXPECT_EQ(box.buttons, QList<MsgButton>{MsgButton::OK});

    // A focus-taking refusal selects the whole field text; otherwise focus must still be in the
    // memo from SetUp.
    if (row.takesFocus) {
        EXPECT_EQ(QApplication::focusWidget(), field);
        EXPECT_EQ(field->selectedText(), fieldText);
    } else {
        EXPECT_EQ(QApplication::focusWidget(), w->mmoTripInfo);
    }
    // The checks neither trim nor clear what they refuse.
    EXPECT_EQ(field->text(), fieldText);
    // Nothing past the checks ran: the timer is off, the image is hidden, no port was opened
    // (handle 0), and the frame buffer is untouched.
    EXPECT_FALSE(w->tmrRead->enabled());
    EXPECT_TRUE(w->imgSave0->isHidden());
    EXPECT_EQ(w->Comm->PortHandle(), 0);
    EXPECT_EQ(std::memcmp(w->SendBuf, previousSave, sizeof previousSave), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryCheck, RefusedSaveTest, ::testing::ValuesIn(refusedSaves), caseName<RefusedSave>);

// Fields that look odd but are not what the checks refuse; the conversion of
// the save is what turns them down.
const InputCase acceptedInputs[] = {
    {"SerialOf9WithSpaces", Alarm::None, [](TParamter* w) { w->edtSerialNumber->setText(" 1 2 3 4 "); }},
    {"NegativeAndMalformedLimits", Alarm::Multiple,
     [](TParamter* w) {
         // The refused rows only blank a field with nothing, whitespace or a lone dash. Mixes of
         // digits and dashes like these get past the checks.
         w->edtTemperatureH1->setText("-5");
         w->edtTemperatureL1->setText("--");
         w->edtTemperatureH2->setText("5-");
         w->edtCalibrationTemp->setText(" -1 ");
     }},
    {"NoAlarmWithEveryLimitEmpty", Alarm::None,
     [](TParamter* w) {
         // With no alarm mode chosen, none of the nine limit edits is checked.
         for (Edit* limit : {w->edtTemperatureH3, w->edtTemperatureH2, w->edtTemperatureH1, w->edtTemperatureL1,
                             w->edtTemperatureL2, w->edtHumidityH1, w->edtHumidityL1, w->edtSingleH1,
                             w->edtSingleL1})
             limit->setText("");
     }},
    {"UncheckedRowLeftEmpty", Alarm::Multiple,
     [](TParamter* w) {
         w->chkTemperatureL2->setChecked(false);
         w->edtTemperatureL2->setText("");
     }},
    {"SingleLimitsIgnoredInMultipleAlarm", Alarm::Multiple,
     [](TParamter* w) {
         // In multiple mode the single-alarm edits are not looked at, even an empty one or a lone
         // dash.
         w->edtSingleH1->setText("");
         w->edtSingleL1->setText("-");
     }},
    {"PasswordIgnoredWhileDisabled", Alarm::None, [](TParamter* w) { w->edtPassword->setText("123"); }},
    {"PasswordIgnoredWithNoStartupItem", Alarm::None,
     [](TParamter* w) {
         w->cbbPasswordStartup->setItemIndex(-1);
         w->edtPassword->setText("123");
     }},
    {"PasswordOf6", Alarm::None,
     [](TParamter* w) {
         // "a b c " is six characters with the spaces counted, which is enough for the password's
         // length of 6.
         w->cbbPasswordStartup->setItemIndex(1);
         w->edtPassword->setEnabled(true);
         w->edtPassword->setText("a b c ");
     }},
    {"SingleAlarmFilled", Alarm::Single, [](TParamter*) {}},
};

using AcceptedInputTest = CheckInputTest<InputCase>;

TEST_P(AcceptedInputTest, PassesWithoutAWord)
{
    // CheckInput is called directly, so a pass must raise nothing, show no box and leave the focus
    // where SetUp put it.
    EXPECT_NO_THROW(w->CheckInput());
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join(" | ").toStdString();
    EXPECT_EQ(QApplication::focusWidget(), w->mmoTripInfo);
}

INSTANTIATE_TEST_SUITE_P(Checks, AcceptedInputTest, ::testing::ValuesIn(acceptedInputs), caseName<InputCase>);

// As a person meets it, with the real box: the refused field had the focus
// already, so it keeps its caret and the next key adds to what was typed.
using TypingAfterARefusedSave = WindowTest;

TEST_F(TypingAfterARefusedSave, GoesOnWhereTheCaretWas)
{
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // An empty responder lets a real message box show. RealBox answers it for the scope in which
    // it lives.
    platform::setMessageBoxResponder({});
    QStringList shown;
    // This records the box text and closes the box with Return, as a person would.
    const auto answerWithReturn = [&](QMessageBox* box) {
        shown << box->text();
        QTest::keyClick(box, Qt::Key_Return);
    };

    // The click gives the serial edit focus and a caret before 8 characters are typed, one short
    // of the required 9.
    QTest::mouseClick(w->edtSerialNumber, Qt::LeftButton);
    QTest::keyClicks(w->edtSerialNumber, "A1234567");
    {
        RealBox answer(answerWithReturn);
        QTest::mouseClick(w->imgSave, Qt::LeftButton);
    }
    // Exactly one box, with the serial message.
    ASSERT_EQ(shown.join(" | ").toStdString(), serialMessage);
    // What the window manager does when a box closes; offscreen nothing does it.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // The selection is empty, so the next key goes in at the caret rather than replacing the text.
    EXPECT_EQ(QApplication::focusWidget(), w->edtSerialNumber);
    EXPECT_EQ(w->edtSerialNumber->selectedText().toStdString(), "");

    // The key is sent to the window, not the edit, so it reaches whatever widget has focus. It
    // makes the serial 9 characters long.
    QTest::keyClick(w->windowHandle(), '8');
    EXPECT_EQ(w->edtSerialNumber->text().toStdString(), "A12345678");
    {
        RealBox answer(answerWithReturn);
        // The second save passes every check and reaches the port.
        QTest::mouseClick(w->imgSave, Qt::LeftButton);
    }
    // Past every check: only the port, which no read has found, is missing.
    EXPECT_EQ(shown.join(" | ").toStdString(), std::string(serialMessage) + " | Can't Open the Port.");
}

} // namespace
