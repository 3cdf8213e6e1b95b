#pragma once
// What each edition has of its own. Each program links exactly one unit that
// defines these: the temperature-and-humidity edition (Edition.cpp) or the
// temperature edition (editions/temperature/Edition.cpp).
#include <QString>

class TParamter;

namespace edition {

// Fills pnlSingleAlarm with the edition's limits (edtSingleH1, edtSingleL1 and
// any others of its own) and sets the heights and places that go with them.
void buildSingleAlarmPanel(TParamter& window);

// Whether a settings reply in RecvBuf (non-zero alarm flag) holds a single alarm.
bool replyIsSingleAlarm(const TParamter& window);

// Fills the single-alarm limits from RecvBuf.
void applySingleAlarm(TParamter& window);

// Writes SendBuf bytes 159 to 207 from the single-alarm limits.
void buildSingleAlarm(TParamter& window);

// Resource paths of the main window's background and of the About box's, whose
// titles name the edition.
QString backgroundPicture();
QString aboutPicture();

} // namespace edition
