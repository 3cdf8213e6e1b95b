#pragma once
#include "platform/Dialogs.h"
#include <QList>
#include <QStringList>
#include <functional>

// Answers every message box while it lives and records what each one asked.
class BoxRecorder {
public:
    BoxRecorder();
    ~BoxRecorder();
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;
    QList<platform::MessageBoxRequest> boxes;
    // Decides each answer; by default the first button (OK).
    std::function<platform::MsgButton(const platform::MessageBoxRequest&)> answer;
    QStringList texts() const;
};
