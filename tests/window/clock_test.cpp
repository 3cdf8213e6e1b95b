// The clock: one UTC reading per tick, shifted by the chosen zone, split into the six lists.
#include "support/Fixtures.h"
#include "platform/Services.h"
#include <QTimeZone>
#include <ctime>

namespace {

struct ClockCase {
    const char* name;
    QDateTime utc;
    int zoneIndex;
    const char* localZone; // the PC's own zone during the tick; nullptr leaves it
    const char* expected;  // year|month|day|hour|minute|second as the lists show them
};

QDateTime utc(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), QTimeZone::utc());
}

// Sets the PC's zone for as long as it lives.
class LocalZone {
public:
    explicit LocalZone(const char* zone) : had_(qEnvironmentVariableIsSet("TZ")), old_(qgetenv("TZ"))
    {
        if (zone) {
            qputenv("TZ", zone);
            tzset();
        }
    }
    ~LocalZone()
    {
        if (had_)
            qputenv("TZ", old_);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool had_;
    QByteArray old_;
};

} // namespace

class ClockTest : public WindowTest {
protected:
    std::string shown() const
    {
        const QStringList texts{w->cbbSystemTimeY->text(), w->cbbSystemTimeM->text(),
                                w->cbbSystemTimeD->text(), w->cbbSystemTimeH->text(),
                                w->cbbSystemTimeN->text(), w->cbbSystemTimeS->text()};
        return texts.join(QLatin1Char('|')).toStdString();
    }
};

TEST_F(ClockTest, TickShowsTheZoneTimeOfOneUtcReading)
{
    const ClockCase cases[] = {
        {"UTC+00:00 shows UTC, fraction dropped", utc(2024, 6, 15, 10, 20, 30, 999), 24, nullptr,
         "2024|6|15|10|20|30"},
        {"UTC-12:00 over a year end", utc(2024, 1, 1, 5, 0, 0), 0, nullptr,
         "2023|12|31|17|0|0"},
        {"UTC+14:00 onto a leap day", utc(2024, 2, 28, 12, 0, 0), 52, nullptr,
         "2024|2|29|2|0|0"},
        {"UTC+05:30 over a month end", utc(2024, 6, 30, 23, 45, 10), 35, nullptr,
         "2024|7|1|5|15|10"},
        {"PC zone in daylight saving plays no part", utc(2024, 7, 15, 12, 0, 0), 26, "Europe/Berlin",
         "2024|7|15|13|0|0"},
        {"last year of the list", utc(2099, 12, 31, 19, 59, 59), 32, nullptr,
         "2099|12|31|23|59|59"},
        {"year after the list", utc(2099, 12, 31, 20, 0, 0), 32, nullptr,
         "|1|1|0|0|0"},
        {"year before the list", utc(2018, 1, 1, 3, 0, 0), 10, nullptr,
         "|12|31|20|0|0"},
        // follows an empty year, so it also shows the year list recovering
        {"no zone selected: -750 minutes", utc(2024, 3, 1, 6, 0, 0), -1, nullptr,
         "2024|2|29|17|30|0"},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::setFixedUtc(c.utc);
        w->cbbTimeZone->setItemIndex(c.zoneIndex);
        {
            LocalZone zone(c.localZone);
            w->tmrSysTimeTimer(w->tmrSysTime);
        }
        EXPECT_EQ(shown(), c.expected);
    }
}
