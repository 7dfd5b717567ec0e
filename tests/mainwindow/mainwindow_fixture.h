#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/module_state.h"
#include "mainwindow/main_window.h"
#include "platform/shell/launcher.h"
#include "platform/ui/ui_fixture.h"
#include "platform/vb/clock.h"
#include "platform/vb/datetime.h"
#include "platform/vb/variant.h"

// A program folder over a throw-away installation, a clock stopped on a Wednesday, programs
// recorded instead of started, and scripted boxes.
class MainWindowTest : public UiTest {
public:
    static vb::Date Wednesday() { return vb::DateSerial(2025, 12, 10); }
    static vb::Date Tuesday() { return vb::DateSerial(2025, 12, 9); }
    static vb::Date Friday() { return vb::DateSerial(2025, 12, 12); }

protected:
    MainWindowTest();
    ~MainWindowTest() override;

    void SetToday(vb::Date today);

    // An empty file standing for a program or a picture, at a Windows or host path.
    static void Touch(const std::string& path);
    static bool Present(const std::string& path);

    // Both databases in the program folder, the letterhead in place, and a dollar rate of
    // `rate` recorded on `rateDate` (none when nullopt).
    void Install(std::optional<vb::Date> rateDate, double rate = 5.1);
    // The dollar rows in date order: (date, rate).
    std::vector<std::pair<vb::Date, vb::Variant>> DollarRows(const std::string& database) const;
    static std::string ProgramFolder();
    static std::string MainDatabase() { return ProgramFolder() + "\\QUORVAL.MDB"; }

    // The start of the program: the main window built, its start-up run, and loaded.
    mainwindow::MenuPrincipal& Start() { return app.Window<mainwindow::MenuPrincipal>(); }

    shell::RecordingLauncher launcher;
    shell::ScopedLauncher useLauncher{launcher};
    std::optional<vb::ScopedClock> clock;
};
