/*
 * Checks that common::DiscarTelefone hands a phone number to the %windir%\DIALER.EXE program
 * through the shell launcher, and that it shows a message instead when that file is absent. The
 * fixture swaps in a recording launcher, so nothing is really started and each test reads back the
 * recorded commands.
 */
#include <gtest/gtest.h>

#include "common/telephone.h"
#include "common_fixture.h"
#include "platform/fs/paths.h"
#include "platform/shell/environ.h"
#include "platform/shell/launcher.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

class TelephoneTest : public CommonTest {
protected:
    // Only the file's existence matters here; the one-line content just makes the path a real file
    // on the host.
    static void InstallDialer() {
        const std::filesystem::path dialer = fs::HostPath(shell::Environ("windir") + "\\DIALER.EXE");
        std::filesystem::create_directories(dialer.parent_path());
        std::ofstream(dialer) << "#!/bin/sh\n";
    }

    // Declared before the scope guard, so it is built first and outlives it; the guard routes
    // every launch here for the test's lifetime.
    shell::RecordingLauncher launcher;
    shell::ScopedLauncher scoped{launcher};
};

TEST_F(TelephoneTest, TheNumberReachesTheDialerAsOneArgumentUnchanged) {
    InstallDialer();
    for (const std::string number : {"(019) 3232-1010", "+55 19 3232'1010 \"ramal\" $(x) %n{ENTER}~", ""}) {
        // Clearing before each number keeps the size check at this one call rather than a running
        // total.
        launcher.Clear();
        common::DiscarTelefone(number);
        ASSERT_EQ(launcher.Started().size(), 1U);
        const shell::Command& started = launcher.Started().front();
        EXPECT_EQ(started.program, shell::Environ("windir") + "\\DIALER.EXE");
        EXPECT_EQ(started.arguments, std::vector<std::string>{number});
        EXPECT_EQ(started.style, shell::WindowStyle::NormalFocus);
    }
}

TEST_F(TelephoneTest, WithoutTheDialerTheUserIsToldOnce) {
    dialogs.ExpectMessage("É necessário ter instalado discagem automática em C:\\WINDOWS\\DIALER.EXE")
        .WithTitle("Quorval")
        .WithStyle(ui::vbOKOnly);
    common::DiscarTelefone("3232-1010");
    EXPECT_TRUE(launcher.Started().empty());
}

}  // namespace
