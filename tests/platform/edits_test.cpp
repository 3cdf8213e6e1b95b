// Edits and memos driven by real key, input-method, clipboard and drop events:
// what the key filter sees, what it can stop, and the typing limits.
#include "support/BoxRecorder.h"
#include "platform/Controls.h"
#include "platform/Exceptions.h"
#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QSet>
#include <QTest>
#include <memory>

using namespace platform;

namespace {

// Builds a window with two Edits and a Memo; other exists only so that focus can come from another
// control. The same kind of filter is attached to edit and memo. It records each key byte in seen
// and sets the key to zero when dropped holds it, which is how a filter stops a key. The clipboard
// is preset to 123456 for the paste tests, and boxes records any error box.
class EditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->resize(300, 200);
        other = new Edit(window.get());
        other->setGeometry(10, 10, 120, 24);
        edit = new Edit(window.get());
        edit->setGeometry(10, 40, 120, 24);
        memo = new Memo(window.get());
        memo->setGeometry(10, 70, 200, 100);
        for (QObject* control : {static_cast<QObject*>(edit), static_cast<QObject*>(memo)}) {
            const KeyPressEvent filter = [this, control](QObject* sender, char& key) {
                EXPECT_EQ(sender, control);
                // The cast through unsigned char records bytes above 127 as 128 to 255 instead of
                // as negative numbers.
                seen << int(static_cast<unsigned char>(key));
                if (dropped.contains(key))
                    key = 0;
            };
            if (control == edit)
                edit->OnKeyPress = filter;
            else
                memo->OnKeyPress = filter;
        }
        window->show();
        window->activateWindow();
        // The key and focus tests need the window active before they start.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        edit->setFocus();
        QGuiApplication::clipboard()->setText(QStringLiteral("123456"));
    }

    // Sends press and release with text the caller chooses, so a case can give a Euro sign or the
    // empty text of Shift+Insert.
    static void sendKey(QWidget* to, int key, Qt::KeyboardModifiers modifiers, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(to, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(to, &release);
    }

    // Sends an enter and then a drop at the same point with the same data, as a real drag does.
    // The data lives on the stack across both sends.
    static void drop(QWidget* to, const QString& text, QPoint at)
    {
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(to, &enter);
        QDropEvent event(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(to, &event);
    }

    // An input-method event that carries only a commit string, the way composed text arrives.
    static void commit(QWidget* to, const QString& text)
    {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(to, &event);
    }

    std::unique_ptr<QWidget> window;
    Edit* other = nullptr;
    Edit* edit = nullptr;
    Memo* memo = nullptr;
    QList<int> seen;
    QSet<char> dropped;
    BoxRecorder boxes;
};

} // namespace

// ---------------------------------------------------------------------------
// The key filter

TEST_F(EditTest, FilterSeesEachTypedCharacterAsOneLatin1Byte)
{
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        int expected;
    };
    // Ctrl with a letter gives the letter's place in the alphabet (V is 22, 0x16). Shift+Insert
    // counts as paste even with no text, and keypad Enter reads as CR. é keeps its Latin-1 byte
    // 0xE9, and the Euro sign, which is outside Latin-1, becomes '?' (0x3F).
    const Case cases[] = {
        {"backspace", Qt::Key_Backspace, Qt::NoModifier, "\x08", 0x08},
        {"return", Qt::Key_Return, Qt::NoModifier, "\r", 0x0D},
        {"keypad enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", 0x0D},
        {"copy", Qt::Key_C, Qt::ControlModifier, "c", 0x03},
        {"paste", Qt::Key_V, Qt::ControlModifier, "v", 0x16},
        {"paste by shift+insert", Qt::Key_Insert, Qt::ShiftModifier, "", 0x16},
        {"cut", Qt::Key_X, Qt::ControlModifier, "\x18", 0x18},
        {"undo", Qt::Key_Z, Qt::ControlModifier, "z", 0x1A},
        {"letter", Qt::Key_A, Qt::NoModifier, "a", 0x61},
        {"capital", Qt::Key_A, Qt::ShiftModifier, "A", 0x41},
        {"space", Qt::Key_Space, Qt::NoModifier, " ", 0x20},
        {"latin-1 letter", Qt::Key_Eacute, Qt::NoModifier, QString(QChar(0xE9)), 0xE9},
        {"beyond latin-1", Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x20AC)), 0x3F},
    };
    // Dropping 1 to 126 and 0xE9 covers every expected byte, '?' included, so no case changes the
    // text or runs its shortcut.
    for (char c = 1; c < 127; ++c)
        dropped << c;
    dropped << char(0xE9);
    for (const Case& c : cases) {
        seen.clear();
        sendKey(edit, c.key, c.modifiers, c.text);
        EXPECT_EQ(seen, QList<int>{c.expected}) << c.name;
    }
    EXPECT_EQ(edit->text(), ""); // the filter dropped them all
}

TEST_F(EditTest, CtrlBackspaceTypesDelWhichAFilterCanDrop)
{
    // Ctrl+Backspace reaches the filter as DEL (127), and dropping it keeps the word it would have
    // deleted.
    edit->setText("abc def");
    edit->setFocus();
    edit->end(false);
    dropped << char(127);
    QTest::keyClick(edit, Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_EQ(seen, QList<int>{127});
    EXPECT_EQ(edit->text(), "abc def");
}

TEST_F(EditTest, FocusFromCodeSelectsTheTextAlsoInAnInactiveWindow)
{
    // focusControl must select all even though elsewhere, not the edit's window, is active.
    edit->setText("12.5");
    other->setFocus();
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    platform::focusControl(edit);
    EXPECT_EQ(edit->selectedText(), "12.5");
}

TEST_F(EditTest, KeysThatTypeNothingPassNoFilter)
{
    edit->setText("abc");
    // None of these keys types text, so none of them reaches the filter. Home followed by Delete
    // removes the a.
    for (int key : {Qt::Key_Left, Qt::Key_Home, Qt::Key_Delete, Qt::Key_End, Qt::Key_Shift})
        QTest::keyClick(edit, Qt::Key(key));
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_EQ(edit->text(), "bc"); // Delete after Home still works
}

TEST_F(EditTest, DroppedCharacterLeavesTheTextAlone)
{
    // A dropped x never enters the text. Backspace (8) still works until it is dropped too.
    dropped << 'x';
    QTest::keyClicks(edit, "axbx");
    EXPECT_EQ(edit->text(), "ab");
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "a");
    dropped << 8;
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "a");
}

TEST_F(EditTest, DroppedShortcutDoesNothing)
{
    QTest::keyClicks(edit, "ab");
    // 22, 26 and 24 are Ctrl+V, Ctrl+Z and Ctrl+X. After the dropped tries, cut and undo still
    // work, so the dropped keys left the undo history alone.
    dropped << 22 << 26 << 24;
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "ab");
    dropped.clear();
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "");
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "ab");
}

TEST_F(EditTest, TabPassesTheFilterBeforeFocusMoves)
{
    // Tab (9) passes the filter before focus moves. When dropped it keeps focus, and seen holds it
    // twice because the second Tab was seen before focus left.
    dropped << 9;
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(edit->hasFocus());
    dropped.clear();
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_FALSE(edit->hasFocus());
    EXPECT_EQ(seen, (QList<int>{9, 9}));
}

TEST_F(EditTest, FilterExceptionShowsErrorBoxAndDropsTheKey)
{
    // A throwing filter gives an error box, and its key is dropped.
    edit->OnKeyPress = [](QObject*, char&) { throw Exception("filter failed"); };
    QTest::keyClicks(edit, "a");
    EXPECT_EQ(edit->text(), "");
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, "filter failed.");
}

// ---------------------------------------------------------------------------
// Paste paths and limits

TEST_F(EditTest, AllowedPasteKeepsToTheTypingLimitAndReplacedSelectionFreesRoom)
{
    // The limit caps the resulting length. ab leaves room for two of the six pasted characters,
    // and replacing the selected b1 frees two, giving a, then 12, then 2. A limit of zero means no
    // limit.
    edit->setTypingLimit(4);
    QTest::keyClicks(edit, "ab");
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "ab12");
    edit->setSelection(1, 2);
    QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier); // "b1" gives room for two
    EXPECT_EQ(edit->text(), "a122");
    edit->setTypingLimit(0);
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "a122123456");
}

TEST_F(EditTest, ContextMenuPasteCountsAsPaste)
{
    edit->setTypingLimit(3);
    // Paste is dropped on the first pass and allowed on the second. The menu's Paste must reach
    // the filter as 22 both times, and with a limit of three only 123 fits.
    for (bool allowed : {false, true}) {
        dropped.clear();
        if (!allowed)
            dropped << 22;
        seen.clear();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(edit, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QAction* paste = nullptr;
        for (QAction* action : menu->actions())
            if (action->text().startsWith("&Paste"))
                paste = action;
        ASSERT_NE(paste, nullptr);
        paste->trigger();
        menu->close();
        EXPECT_EQ(seen, QList<int>{22});
        EXPECT_EQ(edit->text(), allowed ? "123" : "");
    }
}

TEST_F(EditTest, DropCountsAsPasteAndKeepsToTheLimit)
{
    edit->setText("ab");
    edit->setTypingLimit(4);
    dropped << 22;
    // The drop lands past the end of the text. It counts as a paste (22), and once allowed only
    // two characters fit under the limit of four.
    drop(edit, "98765", QPoint(100, 5));
    EXPECT_EQ(edit->text(), "ab");
    dropped.clear();
    drop(edit, "98765", QPoint(100, 5));
    EXPECT_EQ(edit->text(), "ab98");
    EXPECT_EQ(seen, (QList<int>{22, 22}));
}

TEST_F(EditTest, InputMethodCommitPassesEachCharacterAndTheLimit)
{
    dropped << 'a' << 'b';
    // Each committed character passes the filter on its own, and the limit then lets one character
    // of 345 join 12.
    commit(edit, "a1b2");
    EXPECT_EQ(edit->text(), "12");
    EXPECT_EQ(seen, (QList<int>{'a', '1', 'b', '2'}));
    edit->setTypingLimit(3);
    commit(edit, "345");
    EXPECT_EQ(edit->text(), "123");
}

TEST_F(EditTest, TextFromCodeIgnoresFilterAndLimitButStopsAtCharacterZero)
{
    dropped << 'a' << 'b';
    edit->setTypingLimit(3);
    // Text set from code may exceed the limit, skips the filter, ends at character zero and may be
    // 40000 characters long.
    edit->setText("abcdef");
    EXPECT_EQ(edit->text(), "abcdef");
    edit->setText(QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"));
    EXPECT_EQ(edit->text(), "ab");
    edit->setText(QString(40000, QLatin1Char('7')));
    EXPECT_EQ(edit->text().size(), 40000);
    EXPECT_TRUE(seen.isEmpty());
}

TEST_F(EditTest, TypingLimitCapsOnlyWhatTheUserAdds)
{
    edit->setTypingLimit(3);
    // Text from code may stay over the limit. Typing more is refused, deleting is allowed, and
    // replacing everything keeps three characters of wxyz.
    edit->setText("abcdef");
    edit->end(false);
    QTest::keyClicks(edit, "g");
    EXPECT_EQ(edit->text(), "abcdef");
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "abcde");
    edit->selectAll();
    QTest::keyClicks(edit, "wxyz");
    EXPECT_EQ(edit->text(), "wxy");
}

// ---------------------------------------------------------------------------
// Focus

TEST_F(EditTest, FocusFromAnotherControlSelectsAllButAClickDoesNot)
{
    edit->setText("12.5");
    other->setFocus();
    // Tab from other selects all, while a click near the left edge leaves no selection.
    QTest::keyClick(other, Qt::Key_Tab);
    ASSERT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), "12.5");

    other->setFocus();
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(2, edit->height() / 2));
    ASSERT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), "");
}

// ---------------------------------------------------------------------------
// Memo

TEST_F(EditTest, MemoTextHasCrLfBetweenLinesAndStopsAtCharacterZero)
{
    // Text from code comes back byte for byte, lone CR and LF included; once
    // the user edits, every line break reads as CR LF.
    memo->setText("one\r\ntwo\nthree\rfour");
    EXPECT_EQ(memo->text(), "one\r\ntwo\nthree\rfour");
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    QTest::keyClick(memo, Qt::Key_X);
    EXPECT_EQ(memo->text(), "one\r\ntwo\r\nthree\r\nfourx");
    // Character zero ends the text, while the non-breaking space 0xA0 comes back unchanged.
    memo->setText(QStringLiteral("a") + QChar(0xA0) + QStringLiteral("b\r\n") + QChar(0) + QStringLiteral("rest"));
    EXPECT_EQ(memo->text(), QStringLiteral("a") + QChar(0xA0) + QStringLiteral("b\r\n"));
    memo->setText("");
    EXPECT_EQ(memo->text(), "");
}

TEST_F(EditTest, MemoLimitCountsALineBreakAsTwo)
{
    memo->setFocus();
    // A CR LF counts as two, so ab CR LF c is already five and x is refused. From ab CR LF, Return
    // would make six, and only the x of xy fits. The pasted 1 CR LF 2 LF 3 gets four places after
    // a: 1, the break and 2.
    memo->setTypingLimit(5);
    memo->setText("ab\r\nc");
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, "x");
    EXPECT_EQ(memo->text(), "ab\r\nc");

    memo->setText("ab\r\n");
    memo->moveCursor(QTextCursor::End);
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_EQ(memo->text(), "ab\r\n");
    QTest::keyClicks(memo, "xy");
    EXPECT_EQ(memo->text(), "ab\r\nx");

    memo->setText("a");
    memo->moveCursor(QTextCursor::End);
    QGuiApplication::clipboard()->setText("1\r\n2\n3");
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(memo->text(), "a1\r\n2");
    // Refused keys still reach the filter first, and a paste appears once as 22 rather than once
    // per pasted character.
    EXPECT_EQ(seen, (QList<int>{'x', 13, 'x', 'y', 22}));
}

TEST_F(EditTest, MemoPastePathsPassTheFilter)
{
    memo->setFocus();
    dropped << 22;
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    // Drops reach a memo through its viewport.
    drop(memo->viewport(), "dropped", QPoint(5, 5));
    EXPECT_EQ(memo->text(), "");
    dropped.clear();
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(memo->text(), "\r\n123456");
    // The two dropped pastes, the Return and the allowed paste are each seen once.
    EXPECT_EQ(seen, (QList<int>{22, 22, 13, 22}));
}
