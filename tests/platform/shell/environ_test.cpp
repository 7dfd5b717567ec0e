/*
 * Checks that shell::Environ finds Windows variables whatever the case of the name, gives default
 * Windows folders when they are unset, and gives "" for unknown names.
 */
#include "platform/shell/environ.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(EnvironTest, WindowsFoldersFallBackToTheEmulatedInstall) {
    // Both spellings are cleared because the host environment is case-sensitive.
    unsetenv("windir");
    unsetenv("WINDIR");
    unsetenv("PROGRAMFILES");
    EXPECT_EQ(shell::Environ("windir"), "C:\\WINDOWS");
    EXPECT_EQ(shell::Environ("PROGRAMFILES"), "C:\\Program Files");
    EXPECT_EQ(shell::Environ("QUORVAL_NAO_EXISTE"), "");

    setenv("WINDIR", "D:\\WIN98", 1);
    setenv("PROGRAMFILES", "C:\\Arquivos de programas", 1);
    EXPECT_EQ(shell::Environ("windir"), "D:\\WIN98");
    EXPECT_EQ(shell::Environ("ProgramFiles"), "C:\\Arquivos de programas");
    // Cleared again so later tests see the defaults.
    unsetenv("WINDIR");
    unsetenv("PROGRAMFILES");
}

}  // namespace
