#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/fs/testing.h"
#include "platform/ui/application.h"
#include "platform/ui/scripted_dialogs.h"

// An application with scripted dialogs over a throw-away installation. Every expected box must
// have been shown by the end of the test.
class UiTest : public ::testing::Test {
protected:
    UiTest() { app.SetDialogs(dialogs); }
    ~UiTest() override {
        EXPECT_EQ(dialogs.Pending(), 0U) << "expected boxes were not shown";
        EXPECT_TRUE(dialogs.Failures().empty()) << dialogs.Failures().front();
    }

    fs::TemporaryRoot root;
    ui::Application app;
    ui::ScriptedDialogs dialogs;
};

// Events in the order they were raised.
class EventLog {
public:
    void Add(std::string event) { events_.push_back(std::move(event)); }
    // Returns the events so far and starts a new list.
    std::vector<std::string> Take() { return std::exchange(events_, {}); }

private:
    std::vector<std::string> events_;
};
