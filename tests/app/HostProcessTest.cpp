// The host as a user starts it, in a process of its own: how it meets
// signals, a closed output and a script it cannot open at once.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "NimboProcess.h"
#include "support/TempFolder.h"

namespace NimboHost {
namespace {

namespace fs = std::filesystem;
using NimboTest::NimboProcess;

// The last line the host prints while it starts, before its first frame.
constexpr const char* kStarted = "DeviceInfoManager";
// A HOME key, and a frame for the shell to answer it in.
constexpr const char* kHome = "{\"type\":\"HOME\"}\n+1\n";
constexpr const char* kHomeAnswer = "HOME_RECEIVE";

class HostProcessTest : public testing::Test {
protected:
    // A run of many frames that waits for each line of its input.
    std::vector<std::string> Args(std::vector<std::string> more = {}) const {
        std::vector<std::string> args{"--frames", "100000000", "--data", Data()};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }
    std::string Data() const { return m_Folder.File("data"); }
    std::string ErrorFile() const { return m_Folder.File("stderr"); }
    std::string Errors() const {
        std::stringstream text;
        text << std::ifstream(ErrorFile()).rdbuf();
        return text.str();
    }
    bool SavedPreferences() const { return fs::exists(Data() + "/PlayerPrefs.json"); }

    // True for a clean exit with this status; the log in the message otherwise.
    testing::AssertionResult Exited(NimboProcess& nimbo, int code) const {
        const std::optional<int> status = nimbo.WaitForExit();
        if (!status) return testing::AssertionFailure() << "still running\n" << Errors();
        if (WIFSIGNALED(*status))
            return testing::AssertionFailure() << "killed by signal " << WTERMSIG(*status) << "\n" << Errors();
        if (WEXITSTATUS(*status) != code)
            return testing::AssertionFailure() << "exit status " << WEXITSTATUS(*status) << "\n" << Errors();
        return testing::AssertionSuccess();
    }

    NimboTest::TempFolder m_Folder;
};

TEST_F(HostProcessTest, HangupAndTerminateQuitWithTheQuitSave) {
    for (int signal : {SIGHUP, SIGTERM, SIGINT}) {
        fs::remove_all(Data());
        NimboProcess nimbo(Args(), ErrorFile());
        ASSERT_TRUE(nimbo.ReadUntil(kStarted)) << Errors();
        nimbo.Signal(signal);
        EXPECT_TRUE(Exited(nimbo, 0)) << "signal " << signal;
        EXPECT_TRUE(SavedPreferences()) << "signal " << signal;
    }
}

TEST_F(HostProcessTest, AClosedOutputQuitsWithTheQuitSave) {
    NimboProcess nimbo(Args(), ErrorFile());
    ASSERT_TRUE(nimbo.ReadUntil(kStarted)) << Errors();
    nimbo.CloseOutput();
    nimbo.Write(kHome);  // its answer is the next write
    EXPECT_TRUE(Exited(nimbo, 0));
    EXPECT_TRUE(SavedPreferences());
    EXPECT_NE(Errors().find("nimbo: the output cannot be written"), std::string::npos) << Errors();
}

TEST_F(HostProcessTest, SignalsAreTakenBeforeTheScriptIsOpened) {
    // Opening a FIFO blocks until it has a writer: the host waits there.
    const std::string fifo = m_Folder.File("script");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    NimboProcess nimbo(Args({"--script", fifo}), ErrorFile());
    const bool caught = NimboProcess::WaitUntil([&] { return nimbo.Catches(SIGTERM); });
    EXPECT_TRUE(caught) << "no handler for SIGTERM while the script is being opened";
    nimbo.Signal(SIGTERM);
    ::close(::open(fifo.c_str(), O_WRONLY));  // lets the open go on; the script is empty
    EXPECT_TRUE(Exited(nimbo, 0));
    EXPECT_TRUE(SavedPreferences());
}

TEST_F(HostProcessTest, CtrlZStopsBetweenFramesAndFgResumes) {
    NimboProcess nimbo(Args(), ErrorFile());
    ASSERT_TRUE(nimbo.ReadUntil(kStarted)) << Errors();
    nimbo.Signal(SIGTSTP);
    nimbo.Write("+1\n");  // lets a frame run, and the stop be taken before the next
    ASSERT_TRUE(nimbo.WaitForStop()) << Errors();
    nimbo.Signal(SIGCONT);
    nimbo.Write(kHome);
    EXPECT_TRUE(nimbo.ReadUntil(kHomeAnswer)) << Errors();
    nimbo.Signal(SIGTERM);
    EXPECT_TRUE(Exited(nimbo, 0));
}

TEST_F(HostProcessTest, FgBeforeTheHostHasStoppedLeavesItRunning) {
    NimboProcess nimbo(Args(), ErrorFile());
    ASSERT_TRUE(nimbo.ReadUntil(kStarted)) << Errors();
    // Both come while the host waits for its next line, within one frame.
    nimbo.Signal(SIGTSTP);
    ASSERT_TRUE(nimbo.WaitUntilReceived(SIGTSTP));
    nimbo.Signal(SIGCONT);
    for (int i = 0; i < 3; ++i) {
        nimbo.Write(kHome);
        ASSERT_TRUE(nimbo.ReadUntil(kHomeAnswer)) << "answer " << i << " never came\n" << Errors();
    }
    nimbo.Signal(SIGTERM);
    EXPECT_TRUE(Exited(nimbo, 0));
}

TEST_F(HostProcessTest, ASecondCtrlCEndsAHostThatCannotFinishItsQuit) {
    NimboProcess nimbo(Args(), ErrorFile());
    ASSERT_TRUE(nimbo.ReadUntil(kStarted)) << Errors();
    // Nobody reads its output: once the pipe is full, every write blocks.
    std::string lines;
    for (int i = 0; i < 2000; ++i) lines += kHome;
    nimbo.Write(lines);
    ASSERT_TRUE(nimbo.WaitForBlockedOutput());
    nimbo.Signal(SIGINT);
    ASSERT_TRUE(nimbo.WaitUntilReceived(SIGINT));
    nimbo.Signal(SIGINT);
    const std::optional<int> status = nimbo.WaitForExit();
    ASSERT_TRUE(status) << "still running after the second Ctrl-C";
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGINT) << Errors();
}

TEST_F(HostProcessTest, AScriptThatIsAFolderIsAnError) {
    NimboProcess nimbo(Args({"--script", m_Folder.path().string()}), ErrorFile());
    EXPECT_TRUE(Exited(nimbo, 1));
    EXPECT_NE(Errors().find("nimbo: cannot read the script " + m_Folder.path().string()), std::string::npos);
}

TEST_F(HostProcessTest, ASecondHostOnTheSameDataFolderExitsNamingTheFirst) {
    NimboProcess first(Args(), ErrorFile());
    ASSERT_TRUE(first.ReadUntil(kStarted)) << Errors();
    EXPECT_EQ(fs::status(Data()).permissions(), fs::perms::owner_all) << "the data folder is the owner's alone";
    const std::string secondErrors = m_Folder.File("stderr-second");
    NimboProcess second(Args(), secondErrors);
    EXPECT_TRUE(Exited(second, 1));
    std::stringstream text;
    text << std::ifstream(secondErrors).rdbuf();
    EXPECT_NE(text.str().find("nimbo: the data folder " + Data() + " is in use by another nimbo (pid " +
                              std::to_string(first.Pid()) + "); exiting"),
              std::string::npos)
        << text.str();
    first.Signal(SIGTERM);
    EXPECT_TRUE(Exited(first, 0));
}

// What another user or a crash could leave in the data folder: links and
// a FIFO under temporary names, and a huge file named like a save file.
// The run neither writes through them nor waits on them, and says what it
// kept aside.
TEST_F(HostProcessTest, PlantedNamesInTheDataFolderAreNeitherFollowedNorWaitedOn) {
    fs::create_directories(Data());
    m_Folder.Write("victim", "untouched");
    fs::create_symlink(m_Folder.File("victim"), Data() + "/SaveFile.es3.tmp");
    ASSERT_EQ(::mkfifo((Data() + "/SaveKey.bin.tmp").c_str(), 0600), 0);
    std::ofstream(Data() + "/SaveFile.es3").put('x');
    fs::resize_file(Data() + "/SaveFile.es3", 65u << 20);  // sparse
    NimboProcess nimbo(Args(), ErrorFile());
    ASSERT_TRUE(nimbo.ReadUntil(kStarted)) << Errors();
    nimbo.Write(kHome);
    ASSERT_TRUE(nimbo.ReadUntil(kHomeAnswer)) << Errors();
    nimbo.Signal(SIGTERM);
    EXPECT_TRUE(Exited(nimbo, 0));
    std::stringstream victim;
    victim << std::ifstream(m_Folder.File("victim")).rdbuf();
    EXPECT_EQ(victim.str(), "untouched");
    EXPECT_NE(Errors().find("SaveFile.es3 cannot be read (larger than 64 MiB); kept aside as SaveFile.es3.corrupt"),
              std::string::npos)
        << Errors();
    EXPECT_TRUE(fs::is_regular_file(Data() + "/SaveFile.es3"));
    EXPECT_LT(fs::file_size(Data() + "/SaveFile.es3"), 1u << 20);
}

// Keys typed while no text field is selected do not pile up for later.
// AddressSanitizer keeps freed memory resident in its quarantine, so the
// host's resident size says nothing of what it still holds there.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NIMBO_TEST_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define NIMBO_TEST_UNDER_ASAN 1
#endif

TEST_F(HostProcessTest, TypedKeysNoFieldTakesDoNotPileUp) {
#ifdef NIMBO_TEST_UNDER_ASAN
    GTEST_SKIP() << "resident size is not measurable under AddressSanitizer";
#endif
    NimboProcess nimbo(Args(), ErrorFile());
    ASSERT_TRUE(nimbo.ReadUntil(kStarted)) << Errors();
    const auto resident = [&] {
        std::ifstream status("/proc/" + std::to_string(nimbo.Pid()) + "/statm");
        long pages = 0;
        status >> pages >> pages;
        return pages * ::sysconf(_SC_PAGESIZE);
    };
    const std::string typed = "+1 type " + std::string(4000, 'x') + "\n";  // a frame each
    nimbo.Write(kHome);
    ASSERT_TRUE(nimbo.ReadUntil(kHomeAnswer)) << Errors();
    const long before = resident();
    for (int i = 0; i < 2000; ++i) nimbo.Write(typed);
    nimbo.Write(kHome);
    ASSERT_TRUE(nimbo.ReadUntil(kHomeAnswer)) << Errors();
    // Eight million queued key events would take hundreds of megabytes.
    EXPECT_LT(resident() - before, 64L << 20);
    nimbo.Signal(SIGTERM);
    EXPECT_TRUE(Exited(nimbo, 0));
}

}  // namespace
}  // namespace NimboHost
