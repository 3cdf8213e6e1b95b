/*
 * Installs a responder for the recorder's lifetime that records every message box request and
 * answers with answer, or else with the first button, or OK when there is none.
 */
#include "BoxRecorder.h"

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
