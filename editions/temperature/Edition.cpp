#include "Edition.h"
#include "ParamterFrm.h"

namespace edition {

void buildSingleAlarmPanel(TParamter&) {}
bool replyIsSingleAlarm(const TParamter&) { return false; }
void applySingleAlarm(TParamter&) {}
void buildSingleAlarm(TParamter&) {}
QString backgroundPicture() { return QString(); }

} // namespace edition
