/*
 * Builds each control of the window description in two steps: a creator allocates a platform
 * control on its parent, then placed() sets its object name, geometry, font and start-state bits
 * before the creator adds its own caption, items, typing limit or handler. Fonts come from faceOf,
 * which maps four faces to a pixel size and weight of the platform's UI font family. The handler
 * functions join a window pointer and a member pointer into the event callables that the controls
 * hold, so each event calls back into TParamter. limitRow stacks a caption, an edit and a unit
 * label on pnlSingleAlarm.
 */
#include "ParamterFrmDescription.h"
#include "platform/Application.h"
#include "platform/SystemColours.h"

namespace describe {

namespace {

QFont font(int pixels, bool bold)
{
    QFont result(platform::uiFontFamily());
    result.setPixelSize(pixels);
    result.setBold(bold);
    return result;
}

// Hidden and Disabled are tested as separate bits, so Hidden | Disabled both hides and disables.
// Checked is not read here; only radio reads it. The control is returned so that callers can go on
// setting it.
template <class Control>
Control* placed(Control* control, const QString& name, Place place, unsigned state, const QFont& face)
{
    control->setObjectName(name);
    control->setGeometry(place.left, place.top, place.width, place.height);
    control->setFont(face);
    if (state & Hidden)
        control->setVisible(false);
    if (state & Disabled)
        control->setEnabled(false);
    return control;
}

enum class Face { Caption, Label, List, Edit };

// Caption is 21 pixels bold, Label 16 bold and List 16 regular. Edit breaks out of the switch to
// the 17-pixel regular face at the end.
QFont faceOf(Face face)
{
    switch (face) {
    case Face::Caption:
        return font(21, true);
    case Face::Label:
        return font(16, true);
    case Face::List:
        return font(16, false);
    case Face::Edit:
        break;
    }
    return font(17, false);
}

} // namespace

// Counts up until n passes last, so numbers(0, 55, 10) gives 0 to 50 in tens, and a first above
// last gives an empty list. The step must be positive for the loop to end.
QStringList numbers(int first, int last, int step)
{
    QStringList result;
    for (int n = first; n <= last; n += step)
        result << QString::number(n);
    return result;
}

platform::GroupBox* group(QWidget* parent, const QString& name, const QString& caption, Place place)
{
    // Groups always start shown, in the caption face and the platform's menu colour.
    auto* result = placed(new platform::GroupBox(caption, parent), name, place, Shown, faceOf(Face::Caption));
    result->setColor(platform::menuColour());
    return result;
}

platform::Panel* panel(QWidget* parent, const QString& name, Place place, unsigned state)
{
    return placed(new platform::Panel(parent), name, place, state, faceOf(Face::List));
}

platform::Bevel* bevel(QWidget* parent, const QString& name, Place place)
{
    return placed(new platform::Bevel(parent), name, place, Shown, faceOf(Face::List));
}

platform::Label* label(QWidget* parent, const QString& name, const QString& caption, Place place, unsigned state)
{
    auto* result = placed(new platform::Label(caption, parent), name, place, state, faceOf(Face::Label));
    result->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return result;
}

platform::Edit* edit(QWidget* parent, const QString& name, Place place, platform::KeyPressEvent onKeyPress,
                     int typingLimit, unsigned state)
{
    auto* result = placed(new platform::Edit(parent), name, place, state, faceOf(Face::Edit));
    result->setTypingLimit(typingLimit);
    result->OnKeyPress = std::move(onKeyPress);
    return result;
}

platform::Memo* memo(QWidget* parent, const QString& name, Place place, int typingLimit)
{
    auto* result = placed(new platform::Memo(parent), name, place, Shown, faceOf(Face::Edit));
    result->setTypingLimit(typingLimit);
    return result;
}

platform::DropDownList* list(QWidget* parent, const QString& name, Place place, const QStringList& items,
                             int itemIndex, unsigned state, platform::NotifyEvent onChange)
{
    auto* result = placed(new platform::DropDownList(parent), name, place, state, faceOf(Face::List));
    // Items go in before the index so that setItemIndex has an item to pick. OnChange is bound
    // last, so choosing the start index does not go through the handler.
    result->addItems(items);
    result->setItemIndex(itemIndex);
    result->OnChange = std::move(onChange);
    return result;
}

platform::RadioButton* radio(QWidget* parent, const QString& name, const QString& caption, Place place,
                             platform::NotifyEvent onClick, unsigned state)
{
    auto* result = placed(new platform::RadioButton(caption, parent), name, place, state, faceOf(Face::Label));
    // The Checked bit (4) or 0 becomes the bool for setChecked.
    result->setChecked(state & Checked);
    result->OnClick = std::move(onClick);
    return result;
}

platform::CheckBox* check(QWidget* parent, const QString& name, Place place, platform::NotifyEvent onClick)
{
    auto* result = placed(new platform::CheckBox(QString(), parent), name, place, Shown, faceOf(Face::Label));
    result->OnClick = std::move(onClick);
    return result;
}

platform::Picture* picture(QWidget* parent, const QString& name, const QString& resource, Place place,
                           unsigned state)
{
    return placed(new platform::Picture(resource, parent), name, place, state, faceOf(Face::List));
}

// With role "X" the controls are named lblX, edtX and lblXUnit, at x 0, 220 and 350. Only the edit
// is returned; both labels are children of the panel.
platform::Edit* limitRow(TParamter& window, const QString& role, const QString& caption, const QString& unit,
                         int labelTop, int editTop, int unitTop)
{
    QWidget* panel = window.pnlSingleAlarm;
    label(panel, "lbl" + role, caption, {0, labelTop, 210, 20});
    auto* result = edit(panel, "edt" + role, {220, editTop, 120, 26}, keyHandler(&window, &TParamter::edtNumberKeyPress));
    label(panel, "lbl" + role + "Unit", unit, {350, unitTop, 40, 20});
    return result;
}

platform::NotifyEvent handler(TParamter* window, void (TParamter::*method)(QObject*))
{
    // The lambda holds the raw window pointer, so the window must outlive every control bound to
    // it. The sender passes through unchanged.
    return [window, method](QObject* sender) { (window->*method)(sender); };
}

platform::KeyPressEvent keyHandler(TParamter* window, void (TParamter::*method)(QObject*, char&))
{
    // The key goes by reference, so a filter that sets it to 0 changes the key the control
    // receives.
    return [window, method](QObject* sender, char& key) { (window->*method)(sender, key); };
}

platform::MouseEvent mouseDownHandler(
    TParamter* window, void (TParamter::*method)(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int))
{
    return [window, method](QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
        (window->*method)(sender, button, shift, x, y);
    };
}

} // namespace describe
