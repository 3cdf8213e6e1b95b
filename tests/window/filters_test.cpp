// What the user can type into the window's edits: real key events into the
// real edits, and every character through each filter.
#include "support/Fixtures.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <vector>

namespace {

class FilterTest : public WindowTest {
protected:
    // The edits bound to the number filter; the edition may add its own limits.
    std::vector<Edit*> numberEdits() const
    {
        std::vector<Edit*> edits = {w->edtTemperatureH3, w->edtTemperatureH2, w->edtTemperatureH1,
                                    w->edtTemperatureL1, w->edtTemperatureL2, w->edtHumidityH1,
                                    w->edtHumidityL1, w->edtCalibrationTemp, w->edtCalibrationHumidity,
                                    w->edtSingleH1, w->edtSingleL1};
        for (const char* name : {"edtSingleHumidityH1", "edtSingleHumidityL1"})
            if (auto* edit = w->pnlSingleAlarm->findChild<Edit*>(name))
                edits.push_back(edit);
        return edits;
    }
};

void press(Edit* edit, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(edit, key, modifiers);
}

TEST_F(FilterTest, SerialNumberTakesALetterOnlyWhileEmpty)
{
    Edit* e = w->edtSerialNumber;
    QTest::keyClick(e, 'A');
    EXPECT_EQ(e->text(), "A");
    QTest::keyClick(e, 'b');
    EXPECT_EQ(e->text(), "A");
    QTest::keyClick(e, '7');
    EXPECT_EQ(e->text(), "A7");
    press(e, Qt::Key_Backspace);
    press(e, Qt::Key_Backspace);
    EXPECT_EQ(e->text(), "");
    QTest::keyClick(e, 'b');
    EXPECT_EQ(e->text(), "b");

    // The whole text counts, not the caret or a selection.
    e->setText("123456789");
    press(e, Qt::Key_Home);
    QTest::keyClick(e, 'X');
    EXPECT_EQ(e->text(), "123456789");
    e->selectAll();
    QTest::keyClick(e, 'X');
    EXPECT_EQ(e->text(), "123456789");
    QTest::keyClick(e, '5');
    EXPECT_EQ(e->text(), "5");
}

TEST_F(FilterTest, TypingStopsAtTheSerialNumberAndPasswordLimits)
{
    QTest::keyClicks(w->edtSerialNumber, "A1234567890");
    EXPECT_EQ(w->edtSerialNumber->text(), "A12345678");

    w->edtPassword->setEnabled(true);
    QTest::keyClicks(w->edtPassword, "aZ9 -_b");
    EXPECT_EQ(w->edtPassword->text(), "aZ9b");
    QTest::keyClicks(w->edtPassword, "cdefg");
    EXPECT_EQ(w->edtPassword->text(), "aZ9bcd");
    press(w->edtPassword, Qt::Key_Backspace);
    EXPECT_EQ(w->edtPassword->text(), "aZ9bc");
}

TEST_F(FilterTest, NumberEditsTakeOnePointAndAnyDashes)
{
    for (Edit* e : numberEdits()) {
        SCOPED_TRACE(e->objectName().toStdString());
        e->setEnabled(true); // the calibration edits are disabled, and disabled edits take no keys
        e->setText("");
        QTest::keyClicks(e, "1.5.");
        EXPECT_EQ(e->text(), "1.5");
        press(e, Qt::Key_Home);
        QTest::keyClick(e, '.');
        EXPECT_EQ(e->text(), "1.5");
        e->selectAll();
        QTest::keyClick(e, '.');
        EXPECT_EQ(e->text(), "1.5");
        press(e, Qt::Key_Home);
        QTest::keyClicks(e, "-");
        press(e, Qt::Key_End);
        QTest::keyClicks(e, ",+eE x--");
        EXPECT_EQ(e->text(), "-1.5--");
        press(e, Qt::Key_Backspace);
        EXPECT_EQ(e->text(), "-1.5-");
    }
}

// The shortcuts arrive as control characters, which the filters drop, so they
// do nothing in a filtered edit while the unfiltered memo pastes.
TEST_F(FilterTest, ClipboardAndUndoShortcutsDoNothingInFilteredEdits)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    w->edtPassword->setEnabled(true);
    for (Edit* e : {w->edtSerialNumber, w->edtPassword, w->edtSingleH1}) {
        SCOPED_TRACE(e->objectName().toStdString());
        e->setText("");
        QTest::keyClicks(e, "12");
        clipboard->setText("34");
        press(e, Qt::Key_Z, Qt::ControlModifier);
        press(e, Qt::Key_V, Qt::ControlModifier);
        e->selectAll();
        press(e, Qt::Key_X, Qt::ControlModifier);
        press(e, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(e->text(), "12");
        EXPECT_EQ(clipboard->text(), "34");
    }
    // Paste does work where no filter drops it.
    QTest::keyClick(w->mmoTripInfo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w->mmoTripInfo->text(), "34");
}

// Every character of the 8-bit set through each filter, called as the edit calls it.
struct FilterCase {
    const char* name;
    void (TParamter::*filter)(QObject*, char&);
    const char* serialNumber;  // the serial number's text while the key arrives
    const char* senderText;    // the sending edit's text
    const char* otherEditText; // another number edit's text, which must not count
    QByteArray passes;
};

void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

const QByteArray editing("\b\t\r");
const QByteArray digits("0123456789");
const QByteArray letters("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");

const FilterCase filterCases[] = {
    {"SerialEmpty", &TParamter::edtSerialNumberKeyPress, "", "", "", editing + digits + letters},
    {"SerialStarted", &TParamter::edtSerialNumberKeyPress, "A", "", "", editing + digits},
    {"Password", &TParamter::edtCharKeyPress, "A", "", "", editing + digits + letters},
    {"NumberWithoutPoint", &TParamter::edtNumberKeyPress, "", "-12", "1.5", editing + digits + "-."},
    {"NumberWithPoint", &TParamter::edtNumberKeyPress, "", "2.", "", editing + digits + "-"},
    {"Hex", &TParamter::edtHexKeyPress, "A", "1.", "", editing + digits + "ABCDEFabcdef"},
    {"Int", &TParamter::edtIntKeyPress, "A", "1.", "", editing + digits},
};

class EveryCharacterTest : public WindowTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(EveryCharacterTest, PassesExactlyItsSetUnchanged)
{
    const FilterCase& c = GetParam();
    w->edtSerialNumber->setText(c.serialNumber);
    w->edtSingleL1->setText(c.senderText);
    w->edtSingleH1->setText(c.otherEditText);
    for (int code = 0; code < 256; ++code) {
        const char typed = static_cast<char>(code);
        char key = typed;
        (w->*c.filter)(w->edtSingleL1, key);
        EXPECT_EQ(key, c.passes.contains(typed) ? typed : '\0') << "character " << code;
    }
}

INSTANTIATE_TEST_SUITE_P(Filters, EveryCharacterTest, ::testing::ValuesIn(filterCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
