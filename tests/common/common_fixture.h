#pragma once

#include <gtest/gtest.h>

#include "common/module_state.h"
#include "platform/fs/testing.h"
#include "platform/ui/application.h"
#include "platform/ui/scripted_dialogs.h"

// A fresh module state over a throw-away installation, with scripted dialogs. Every expected
// box must have been shown by the end of the test.
class CommonTest : public ::testing::Test {
protected:
    CommonTest() {
        common::ReiniciaModulo();
        app.SetDialogs(dialogs);
    }
    ~CommonTest() override {
        common::ReiniciaModulo();
        EXPECT_EQ(dialogs.Pending(), 0U) << "expected boxes were not shown";
        EXPECT_TRUE(dialogs.Failures().empty()) << dialogs.Failures().front();
    }

    fs::TemporaryRoot root;
    ui::Application app;
    ui::ScriptedDialogs dialogs;
};
