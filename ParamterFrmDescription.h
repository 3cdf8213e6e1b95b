#pragma once
// The vocabulary of the window description: each call creates one control with
// its object name, place, caption or items, start state and bound handler, so
// that the description reads one line per control. Used by the window and by
// the edition units for their single-alarm panels.
#include "ParamterFrm.h"
#include <QStringList>

namespace describe {

struct Place {
    int left, top, width, height;
};

// Start states other than shown, enabled and unchecked.
enum State : unsigned { Shown = 0, Hidden = 1, Disabled = 2, Checked = 4 };

// "0", "1", ... as decimal text, from first to last in steps of step.
QStringList numbers(int first, int last, int step = 1);

platform::GroupBox* group(QWidget* parent, const QString& name, const QString& caption, Place place);
platform::Panel* panel(QWidget* parent, const QString& name, Place place, unsigned state = Shown);
platform::Bevel* bevel(QWidget* parent, const QString& name, Place place);
platform::Label* label(QWidget* parent, const QString& name, const QString& caption, Place place,
                       unsigned state = Shown);
platform::Edit* edit(QWidget* parent, const QString& name, Place place, platform::KeyPressEvent onKeyPress,
                     int typingLimit = 0, unsigned state = Shown);
platform::Memo* memo(QWidget* parent, const QString& name, Place place, int typingLimit);
// itemIndex -1 leaves the list unselected.
platform::DropDownList* list(QWidget* parent, const QString& name, Place place, const QStringList& items = {},
                             int itemIndex = -1, unsigned state = Shown, platform::NotifyEvent onChange = {});
// The start state is set before the handler is bound, so it runs no handler.
platform::RadioButton* radio(QWidget* parent, const QString& name, const QString& caption, Place place,
                             platform::NotifyEvent onClick, unsigned state = Shown);
// Unchecked, without a caption.
platform::CheckBox* check(QWidget* parent, const QString& name, Place place, platform::NotifyEvent onClick);
platform::Picture* picture(QWidget* parent, const QString& name, const QString& resource, Place place,
                           unsigned state = Shown);

// A limit of the single-alarm panel: its caption, its edit (number filter) and
// its unit, one row at the given tops.
platform::Edit* limitRow(TParamter& window, const QString& role, const QString& caption, const QString& unit,
                         int labelTop, int editTop, int unitTop);

// The window's handlers as the controls' events.
platform::NotifyEvent handler(TParamter* window, void (TParamter::*method)(QObject*));
platform::KeyPressEvent keyHandler(TParamter* window, void (TParamter::*method)(QObject*, char&));
platform::MouseEvent mouseDownHandler(
    TParamter* window, void (TParamter::*method)(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int));

} // namespace describe
