#pragma once
// Shared test fixtures: message boxes answered and recorded, and a shown main window.
#include "BoxRecorder.h"
#include "ParamterFrm.h"
#include "platform/Dialogs.h"
#include <gtest/gtest.h>
#include <QList>
#include <functional>

// A main window of the edition under test, created and shown headless, with the
// clock fixed at 2024-06-15 10:20:30 UTC unless a test sets another time first.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Creates and shows the window; SetUp calls it unless createInSetUp is false.
    void createWindow();
    bool createInSetUp = true;
    BoxRecorder boxes;
    TParamter* w = nullptr;
};
