// The clock: one UTC reading per tick, shifted by the chosen zone, split into the six lists.
#include "support/LoggerSimulator.h"
#include "support/SettingsFixture.h"
#include "platform/Exceptions.h"
#include "platform/Services.h"
#include <QTest>
#include <QTimeZone>
#include <functional>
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

// A save soon after the zone changed, before a tick has shown it: the logger
// still gets the time of the zone selected at the click, and the lists agree.
TEST_F(ClockTest, SaveWritesTheTimeOfTheZoneSelectedWhenItIsClicked)
{
    struct Case {
        const char* name;
        std::function<void(TParamter*)> chooseZone;
        const char* written; // frame bytes 52 to 57
        const char* shown;
    };
    const Case cases[] = {
        {"a read sets UTC-12:00",
         [](TParamter* w) {
             QByteArray block(204, '\0');
             block.replace(0, 9, "A12345678");
             block.replace(30, 3, QByteArray::fromHex("010c00"));
             const QByteArray reply = LoggerSimulator::frame(0x94, block);
             w->ManualRead = true;
             w->CommReceiveData(w->Comm, reply.constData(), static_cast<unsigned short>(reply.size()));
         },
         "18 06 0E 16 14 1E", "2024|6|14|22|20|30"},
        {"the user picks UTC+14:00",
         [](TParamter* w) {
             w->cbbTimeZone->setFocus();
             QTest::keyClick(w->cbbTimeZone, Qt::Key_End);
         },
         "18 06 10 00 14 1E", "2024|6|16|0|20|30"},
    };
    w->tmrSysTime->setEnabled(false); // no tick comes between the change and the save
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w->edtSerialNumber->setText(QStringLiteral("A12345678"));
        w->cbbTimeZone->setItemIndex(24);
        w->tmrSysTimeTimer(w->tmrSysTime);
        ASSERT_EQ(shown(), "2024|6|15|10|20|30");
        c.chooseZone(w);

        boxes.boxes.clear();
        platform::dispatch([this] { w->imgSaveClick(w->imgSave); });

        // Built in full: only the port, which no logger answers on, is missing.
        EXPECT_EQ(boxes.texts(), QStringList{"Can't Open the Port."});
        const Bytes written(w->SendBuf + 52, w->SendBuf + 58);
        EXPECT_EQ(written, hex(c.written));
        EXPECT_EQ(shown(), c.shown);
    }
}
