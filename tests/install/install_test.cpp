// The installed tree: `cmake --install` into a fresh prefix puts the programs
// in bin and the data in share/quiralto (and nothing else anywhere), and the
// installed programs find that data: quiralto-cli writes a file with the
// installed layouts, and Pelmora, started offscreen, reads its layout files
// and keeps running.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "tests/support/record_lines.h"
#include "tests/support/temp_folder.h"

namespace quiralto::testing {
namespace {

namespace fs = std::filesystem;

int RunCommand(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class InstallTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        prefix_ = new TempFolder;
        status_ = RunCommand(std::string("'") + QUIRALTO_CMAKE + "' --install '" + QUIRALTO_BUILD_DIR + "' --prefix '" +
                             prefix_->Path() + "' >" + prefix_->File("install.log") + " 2>&1");
    }
    static void TearDownTestSuite() { delete prefix_; }

    static fs::path Prefix() { return prefix_->Path(); }
    static fs::path Data() { return Prefix() / "share" / "quiralto"; }

    static TempFolder* prefix_;
    static int status_;
};

TempFolder* InstallTest::prefix_ = nullptr;
int InstallTest::status_ = -1;

TEST_F(InstallTest, ProgramsGoToBinAndDataToShareQuiralto) {
    ASSERT_EQ(status_, 0) << prefix_->Read("install.log");
    for (const char* program : {"Pelmora", "Osmirane", "Quiralto", "quiralto-cli"})
        EXPECT_TRUE(fs::exists(Prefix() / "bin" / program)) << program;
    for (const char* file : {"LeiauteParte1_Al2024.csv", "LeiauteParte2_Al2024.csv", "AreasIngresso.csv", "Campi.csv",
                             "LeiauteParte1_Lab.csv", "Municipios.csv"})
        EXPECT_TRUE(fs::exists(Data() / file)) << file;
    EXPECT_FALSE(fs::exists(Data() / "CMakeLists.txt"));
    // Every installed file lies under the prefix.
    std::istringstream manifest(ReadAll(std::string(QUIRALTO_BUILD_DIR) + "/install_manifest.txt"));
    for (std::string path; std::getline(manifest, path);) EXPECT_EQ(path.rfind(prefix_->Path() + "/", 0), 0u) << path;
}

TEST_F(InstallTest, TheInstalledCommandReadsTheInstalledLayouts) {
    ASSERT_EQ(status_, 0) << prefix_->Read("install.log");
    TempFolder work;
    const std::string in = work.Write("in.txt", MigrationText("40", {Record("41", {{3, "ANA"}}), Record("42")}, "1"));
    const std::string out = work.File("out.txt");
    ASSERT_EQ(RunCommand((Prefix() / "bin" / "quiralto-cli").string() + " roundtrip --module aluno --ies 777 " + in +
                         " " + out + " 2>" + work.File("stderr.txt")),
              0)
        << work.Read("stderr.txt");
    EXPECT_EQ(work.Read("out.txt"), MigrationText("40", {Record("41", {{3, "ANA"}}), Record("42")}, "777"));
}

// Pelmora started offscreen by a user with the institution's code set: it
// opens both student layout files from the installed data and keeps running.
TEST_F(InstallTest, PelmoraStartsOffscreenWithTheInstalledLayouts) {
    ASSERT_EQ(status_, 0) << prefix_->Read("install.log");
    TempFolder home;
    home.Write("Documents/Quiralto/config.ini", "[IES]\r\nCodigo=1234\r\n");
    const std::string runtime = home.File("run");
    fs::create_directory(runtime);
    fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, Data().c_str(), IN_OPEN), 0);

    const std::string program = (Prefix() / "bin" / "Pelmora").string();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setenv("HOME", home.Path().c_str(), 1);
        setenv("XDG_CONFIG_HOME", home.File(".config").c_str(), 1);
        setenv("XDG_DATA_HOME", home.File(".local/share").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }

    std::set<std::string> opened;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (opened.size() < 2 && std::chrono::steady_clock::now() < deadline) {
        pollfd ready{watch, POLLIN, 0};
        if (poll(&ready, 1, 200) <= 0) continue;
        alignas(inotify_event) char buffer[4096];
        const ssize_t length = read(watch, buffer, sizeof buffer);
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            const std::string name = event->len ? event->name : "";
            if (name == "LeiauteParte1_Al2024.csv" || name == "LeiauteParte2_Al2024.csv") opened.insert(name);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    close(watch);
    // A moment more: a program that failed after reading them would be gone by now.
    usleep(500 * 1000);
    int status = 0;
    const bool running = waitpid(child, &status, WNOHANG) == 0;
    if (running) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    EXPECT_EQ(opened.size(), 2u) << "layout files read by the installed Pelmora";
    EXPECT_TRUE(running) << "Pelmora ended with status " << status;
}

}  // namespace
}  // namespace quiralto::testing
