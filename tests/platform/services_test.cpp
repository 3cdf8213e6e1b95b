// The operating-system services: the clock tests can fix, blocking waits and the
// shell's open.
#include "platform/Services.h"
#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QTest>
#include <QTimeZone>
#include <QTimer>

using namespace platform;

TEST(Clock, FixedUtcAndTheSameMomentInLocalTime)
{
    const QDateTime fixed(QDate(2024, 6, 15), QTime(10, 20, 30), QTimeZone::utc());
    setFixedUtc(fixed);
    EXPECT_EQ(currentUtc(), fixed);
    EXPECT_EQ(currentUtc().timeSpec(), Qt::UTC);
    EXPECT_EQ(currentLocalTime().timeSpec(), Qt::LocalTime);
    EXPECT_EQ(currentLocalTime().toUTC(), fixed);
    // A fixed time given in another zone is the same moment.
    setFixedUtc(fixed.toOffsetFromUtc(3600));
    // 11:20:30 at +01:00 is the moment 10:20:30 UTC.
    EXPECT_EQ(currentUtc().time(), QTime(10, 20, 30));
    // nullopt returns to the real clock, which is compared with a two-second allowance.
    setFixedUtc(std::nullopt);
    EXPECT_LE(qAbs(currentUtc().secsTo(QDateTime::currentDateTimeUtc())), 2);
}

TEST(Wait, BlocksTheThreadWithoutDispatchingAnything)
{
    bool fired = false;
    QObject context;
    QTimer::singleShot(0, &context, [&] { fired = true; });
    QElapsedTimer clock;
    clock.start();
    // waitMs must not run the zero-delay timer. Only qWaitFor, which processes events, fires it.
    waitMs(100);
    EXPECT_GE(clock.elapsed(), 100);
    EXPECT_FALSE(fired);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired; }, 1000));
}

TEST(ShellOpen, TestHandlerSeesThePath)
{
    QStringList opened;
    // The handler replaces the real open, and an empty handler is set back afterwards.
    setShellOpenHandler([&](const QString& path) { opened << path; });
    shellOpen("/opt/tool/Help.pdf");
    setShellOpenHandler({});
    EXPECT_EQ(opened, QStringList{"/opt/tool/Help.pdf"});
}
