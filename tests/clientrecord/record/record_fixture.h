#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "clientrecord/record/record_window.h"
#include "platform/db/database.h"
#include "platform/print/current.h"
#include "platform/print/recording_printer.h"
#include "platform/shell/launcher.h"
#include "platform/ui/ui_fixture.h"
#include "platform/vb/clock.h"
#include "platform/vb/convert.h"
#include "platform/vb/datetime.h"
#include "platform/vb/variant.h"

// The main database in C:\ with three owners besides the seed row (ANA D'ÁVILA with REX and
// TOTO, BIA with MIMI, CAIO without animals), the shipped pictures in the program folder, an
// A4 printer, programs recorded instead of started, and the clock on 12/12/2026.
class RecordTest : public UiTest {
protected:
    RecordTest();
    ~RecordTest() override;

    // The window as the main window opens it: hourglass first, then shown.
    clientrecord::frmTelaClieData1& Open(const std::string& caption = {});

    static std::string Database() { return "C:\\QUORVAL.MDB"; }
    // A value of the first row that meets the criteria, Empty when none does.
    static vb::Variant Stored(const std::string& table, const std::string& criteria, const db::Params& values,
                              const std::string& field);
    static long Count(const std::string& table, const std::string& criteria = {}, const db::Params& values = {});
    static std::int32_t OwnerCounter(const std::string& name);
    static void AddAnimal(const std::string& owner, const std::string& animal);
    // An empty file standing for a program, at a Windows path.
    static void Touch(const std::string& path);

    // The user leaves the control with the focus for `next`.
    static void MoveFocus(ui::VisualControl& from, ui::VisualControl& next);

    vb::ScopedClock clock{vb::DateSerial(2026, 12, 12)};
    print::RecordingPrinter printer;
    std::optional<print::CurrentPrinterScope> usePrinter{std::in_place, printer};
    shell::RecordingLauncher launcher;
    shell::ScopedLauncher useLauncher{launcher};
};
