#pragma once
// Answers the layer's message boxes in place of a person and keeps what each asked.
// (The suite has no window, so the window fixtures' recorder cannot be linked here.)
#include "platform/Dialogs.h"
#include <QList>

class BoxLog {
public:
    BoxLog()
    {
        platform::setMessageBoxResponder([this](const platform::MessageBoxRequest& request) {
            boxes.append(request);
            return answer;
        });
    }
    ~BoxLog() { platform::setMessageBoxResponder({}); }
    BoxLog(const BoxLog&) = delete;
    BoxLog& operator=(const BoxLog&) = delete;

    QList<platform::MessageBoxRequest> boxes;
    platform::MsgButton answer = platform::MsgButton::OK;
};
