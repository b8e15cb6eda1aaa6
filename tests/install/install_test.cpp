// The installed tree: `cmake --install` into a fresh prefix puts the programs
// in bin and the data in share/quiralto (and nothing else anywhere), and the
// installed programs find that data: quiralto-cli writes a file with the
// installed layouts, and Pelmora, started offscreen, reads its layout files
// and keeps running, and opens a file it is given.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "tests/support/offscreen_start.h"
#include "tests/support/record_lines.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_folder.h"

namespace quiralto::testing {
namespace {

namespace fs = std::filesystem;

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
    const OffscreenStart start = StartOffscreen((Prefix() / "bin" / "Pelmora").string(), "", home, Data().string(),
                                                {"LeiauteParte1_Al2024.csv", "LeiauteParte2_Al2024.csv"});
    EXPECT_EQ(start.opened.size(), 2u) << "layout files read by the installed Pelmora";
    EXPECT_TRUE(start.running) << "Pelmora ended with status " << start.status;
}

// The installed Pelmora given a file, as the file manager's "Abrir com" starts
// it: it opens that file.
TEST_F(InstallTest, PelmoraOpensTheFileItIsGiven) {
    ASSERT_EQ(status_, 0) << prefix_->Read("install.log");
    TempFolder home;
    home.Write("Documents/Quiralto/config.ini", "[IES]\r\nCodigo=1234\r\n");
    const std::string file =
        home.Write("Área de Trabalho/alunos 2024.txt", MigrationText("40", {Record("41", {{3, "ANA"}}), Record("42")}));
    const OffscreenStart start = StartOffscreen((Prefix() / "bin" / "Pelmora").string(), file, home,
                                                home.File("Área de Trabalho"), {"alunos 2024.txt"});
    EXPECT_EQ(start.opened.size(), 1u) << "the given file opened by the installed Pelmora";
    EXPECT_TRUE(start.running) << "Pelmora ended with status " << start.status;
}

}  // namespace
}  // namespace quiralto::testing
