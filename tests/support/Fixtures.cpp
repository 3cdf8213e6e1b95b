#include "Fixtures.h"
#include "platform/Services.h"
#include <QTimeZone>

using platform::MessageBoxRequest;
using platform::MsgButton;

BoxRecorder::BoxRecorder()
{
    platform::setMessageBoxResponder([this](const MessageBoxRequest& request) {
        boxes.append(request);
        if (answer)
            return answer(request);
        return request.buttons.isEmpty() ? MsgButton::OK : request.buttons.first();
    });
}

BoxRecorder::~BoxRecorder() { platform::setMessageBoxResponder({}); }

QStringList BoxRecorder::texts() const
{
    QStringList result;
    for (const auto& box : boxes)
        result << box.text;
    return result;
}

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
