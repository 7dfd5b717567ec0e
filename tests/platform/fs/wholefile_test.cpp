/*
 * Tests WriteWholeFile, which replaces a file's contents as a whole. The new bytes keep the file's
 * name and permission bits, a symlink is written through, no extra entry is left in the folder,
 * and the old bytes stay when the write is refused, fails or is killed. errorNumberInChild runs an
 * action in a forked child and returns its error number as the exit status. When the tests run as
 * root, that child first drops root so permission bits apply. namesIn lists a folder in sorted
 * order so tests can check that nothing was left beside the file.
 */
#include "platform/fs/testing.h"
#include "platform/fs/wholefile.h"
#include "platform/vb/errors.h"

#include "platform/fs/hostfiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace stdfs = std::filesystem;
using testing_fs::ReadBytes;
using testing_fs::WriteBytes;

// Takes std::function so the same action can be handed to errorNumberInChild and called inside the
// forked child.
int errorNumber(const std::function<void()>& action) {
    try {
        action();
    } catch (const vb::RuntimeError& error) {
        return error.Number();
    }
    return 0;
}

// The error number `action` ends with in a child process that, when the tests run as root,
// gives up root first: permissions bind only an ordinary user. 255 when the child died.
int errorNumberInChild(const std::function<void()>& action) {
    const pid_t child = fork();
    if (child == 0) {
        // If dropping to the fixed ids fails, the child exits with 254 without running action.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(254);
        // _exit ends the child without running atexit handlers or flushing the parent's copied
        // stdio and test state.
        _exit(errorNumber(action));
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal has no exit status, so 255 is reported instead.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 255;
}

std::vector<std::string> namesIn(const stdfs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : stdfs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // Sorted so the comparison does not depend on directory iteration order.
    std::sort(names.begin(), names.end());
    return names;
}

class WholeFileTest : public ::testing::Test {
protected:
    WholeFileTest() {
        stdfs::create_directories(folder);
        // Open to the ordinary user the permission cases run as.
        for (stdfs::path path = folder; path != root.Root().parent_path(); path = path.parent_path())
            stdfs::permissions(path, stdfs::perms::all);
    }
    // This runs before root is destroyed, since member destructors follow the body, and it gives
    // back the write bit a test may have removed from the folder.
    ~WholeFileTest() override { stdfs::permissions(folder, stdfs::perms::all); }

    fs::TemporaryRoot root;
    // Declared after root, so it is initialized after root exists, because members initialize in
    // declaration order.
    stdfs::path folder = root.Drive('C') / "Config";
};

TEST_F(WholeFileTest, ReplacesTheFileUnderItsOwnNameAndPermissionsLeavingNothingBeside) {
    fs::WriteWholeFile("C:\\Config\\dadosp.cfg", "primeiro");
    EXPECT_EQ(ReadBytes(folder / "dadosp.cfg"), "primeiro");

    WriteBytes(folder / "TABELA.kzn", std::string(5000, 'x'));
    // The old file is longer than the new content and has group bits set; the checks below show
    // the short content replaced it fully and the mode carried over.
    stdfs::permissions(folder / "TABELA.kzn", stdfs::perms::owner_read | stdfs::perms::owner_write |
                                                  stdfs::perms::group_read | stdfs::perms::group_write);
    fs::WriteWholeFile("c:\\config\\tabela.KZN", "curto\r\n");
    EXPECT_EQ(ReadBytes(folder / "TABELA.kzn"), "curto\r\n");
    EXPECT_EQ(
        stdfs::status(folder / "TABELA.kzn").permissions() & stdfs::perms::all,
        stdfs::perms::owner_read | stdfs::perms::owner_write | stdfs::perms::group_read | stdfs::perms::group_write);

    // A link is written through, as writing in place would.
    WriteBytes(folder / "real.cfg", "velho");
    // The path names a link to real.cfg; afterwards the link remains a link and the target holds
    // the new bytes.
    stdfs::create_symlink(folder / "real.cfg", folder / "link.cfg");
    fs::WriteWholeFile("C:\\Config\\link.cfg", "novo");
    EXPECT_TRUE(stdfs::is_symlink(folder / "link.cfg"));
    EXPECT_EQ(ReadBytes(folder / "real.cfg"), "novo");

    // Only the files the test made remain, so no other entry was left in the folder.
    EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"TABELA.kzn", "dadosp.cfg", "link.cfg", "real.cfg"}));
}

TEST_F(WholeFileTest, RefusesWhatWritingInPlaceRefusedAndKeepsTheOldFile) {
    EXPECT_EQ(errorNumber([] { fs::WriteWholeFile("C:\\Falta\\a.cfg", "x"); }), vb::err::PathNotFound);
    EXPECT_EQ(errorNumber([] { fs::WriteWholeFile("C:\\Config\\a*.cfg", "x"); }), vb::err::BadFileName);
    stdfs::create_directories(folder / "pasta.cfg");
    EXPECT_EQ(errorNumber([] { fs::WriteWholeFile("C:\\Config\\pasta.cfg", "x"); }), vb::err::PathFileAccessError);

    WriteBytes(folder / "travado.cfg", "velho");
    // With only read bits, the unprivileged child may not write the file, and the old bytes must
    // survive the refusal.
    stdfs::permissions(folder / "travado.cfg", stdfs::perms::owner_read | stdfs::perms::others_read);
    EXPECT_EQ(errorNumberInChild([] { fs::WriteWholeFile("C:\\Config\\travado.cfg", "novo"); }),
              vb::err::PathFileAccessError);
    EXPECT_EQ(ReadBytes(folder / "travado.cfg"), "velho");

    // A folder that takes no new files: a file that may be written still is, in place; one
    // that may not, or a new one, is refused.
    WriteBytes(folder / "aberto.cfg", "velho");
    stdfs::permissions(folder / "aberto.cfg", stdfs::perms::all);
    // The folder loses every write bit, so no entry can be created or renamed in it; aberto.cfg is
    // writable by all, so only an in-place write can succeed.
    stdfs::permissions(folder, stdfs::perms::all & ~(stdfs::perms::group_write | stdfs::perms::others_write |
                                                     stdfs::perms::owner_write));
    EXPECT_EQ(errorNumberInChild([] { fs::WriteWholeFile("C:\\Config\\aberto.cfg", "novo e maior"); }), 0);
    EXPECT_EQ(ReadBytes(folder / "aberto.cfg"), "novo e maior");
    EXPECT_EQ(errorNumberInChild([] { fs::WriteWholeFile("C:\\Config\\travado.cfg", "novo"); }),
              vb::err::PathFileAccessError);
    EXPECT_EQ(ReadBytes(folder / "travado.cfg"), "velho");
    // A new name needs a folder entry, which the read-only folder refuses, and the file must not
    // appear.
    EXPECT_EQ(errorNumberInChild([] { fs::WriteWholeFile("C:\\Config\\novo.cfg", "novo"); }),
              vb::err::PathFileAccessError);
    EXPECT_FALSE(stdfs::exists(folder / "novo.cfg"));
}

TEST_F(WholeFileTest, AFullDiskKeepsTheOldFile) {
    WriteBytes(folder / "dadosp.cfg", "velho");
    stdfs::permissions(folder / "dadosp.cfg", stdfs::perms::all);
    const int number = errorNumberInChild([] {
        // The file size limit stands in for a full disk: writes past it fail.
        std::signal(SIGXFSZ, SIG_IGN);
        // The 4096-byte limit is below the 10000 bytes written, so the write fails partway
        // through.
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        fs::WriteWholeFile("C:\\Config\\dadosp.cfg", std::string(10000, 'n'));
    });
    EXPECT_EQ(number, vb::err::PathFileAccessError);
    EXPECT_EQ(ReadBytes(folder / "dadosp.cfg"), "velho");
    // The failed save leaves no partial file beside the original.
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"dadosp.cfg"});
}

// A save killed at any moment leaves the old bytes or the new ones. The child saves two
// contents in turn; it is killed after a different wait each round.
TEST_F(WholeFileTest, AKilledSaveLeavesTheOldFileOrTheNewOne) {
    const std::string first(300000, 'a');
    // The two contents differ in both length and bytes, so any mix or truncation matches neither
    // one.
    const std::string second = std::string(200000, 'b') + "\r\n";
    WriteBytes(folder / "dadosp.cfg", first);
    for (int round = 0; round < 24; ++round) {
        int started[2];
        // The child writes one byte once it is running, so the parent's wait is measured from a
        // started child rather than from fork.
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(started[0]);
            if (write(started[1], "x", 1) != 1) _exit(1);
            // The child alternates saves until it is killed, starting with second, so even its
            // first save changes the file.
            for (int save = 0;; ++save) fs::WriteWholeFile("C:\\Config\\dadosp.cfg", save % 2 == 0 ? second : first);
        }
        close(started[1]);
        char signal = 0;
        ASSERT_EQ(read(started[0], &signal, 1), 1);
        close(started[0]);
        // The delay grows with the square of the round: round 0 kills at once, and round 23 waits
        // 23*23*40 = 21160 microseconds.
        std::this_thread::sleep_for(std::chrono::microseconds(round * round * 40));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const std::string left = ReadBytes(folder / "dadosp.cfg");
        // After waitpid the child is gone, so the file holds whatever its last finished step left.
        ASSERT_TRUE(left == first || left == second) << "round " << round << ": " << left.size() << " bytes";
    }
}

}  // namespace
