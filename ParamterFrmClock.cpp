#include "ParamterFrm.h"
#include "platform/Services.h"

// The zone's offset is taken from the list at every tick, so a zone picked by
// the user or set by a read shows at the next one.
void TParamter::tmrSysTimeTimer(QObject*)
{
    const int offsetMinutes = (cbbTimeZone->itemIndex() - 24) * 30;
    // One reading, in UTC, so the PC's own zone and its daylight saving play no part.
    const QDateTime zoneTime = platform::currentUtc().toUTC().addSecs(qint64(offsetMinutes) * 60);
    const QDate date = zoneTime.date();
    const QTime time = zoneTime.time();
    cbbSystemTimeY->setItemIndex(date.year() - 2018);
    cbbSystemTimeM->setItemIndex(date.month() - 1);
    cbbSystemTimeD->setItemIndex(date.day() - 1);
    cbbSystemTimeH->setItemIndex(time.hour());
    cbbSystemTimeN->setItemIndex(time.minute());
    cbbSystemTimeS->setItemIndex(time.second());
}
