#pragma once
// The desktop's colours that the windows are painted in. Fixed here rather than
// taken from the style: the pictures, drawn at build time, carry them too, and
// must match what the controls paint beside them.
#include <QColor>

namespace platform {

// The menu colour: the groups and their labels, and the card of the main
// window's background picture that they stand on.
inline QColor menuColour() { return QColor(240, 244, 249); }

} // namespace platform
