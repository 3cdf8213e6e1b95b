/*
 * SetUp fixes the clock before any window exists; TearDown deletes the window and clears the
 * global Paramter before it releases the clock.
 */
#include "Fixtures.h"
#include "platform/Services.h"
#include <QTimeZone>

void WindowTest::SetUp()
{
    platform::setFixedUtc(QDateTime(QDate(2024, 6, 15), QTime(10, 20, 30), QTimeZone::utc()));
    if (createInSetUp)
        createWindow();
}

void WindowTest::createWindow()
{
    w = new TParamter;
    Paramter = w;
    w->show();
}

void WindowTest::TearDown()
{
    delete w;
    Paramter = nullptr;
    w = nullptr;
    platform::setFixedUtc(std::nullopt);
}
