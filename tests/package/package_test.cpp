// The Debian package as a user gets it: built by CPack into a temporary
// folder, unpacked with dpkg-deb -x and run from there. A package whose
// programs cannot find their data, or that misses a menu entry, fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/offscreen_start.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_folder.h"

namespace quiralto::testing {
namespace {

namespace fs = std::filesystem;

// Empty parts are dropped, so a line break at the end of the text adds no part, and "a,,b" split
// at the comma gives "a" and "b".
std::vector<std::string> Split(const std::string& text, char delimiter) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, delimiter);)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// The lambda takes an unsigned char because tolower is undefined for negative values, which a
// plain char may hold for bytes above 127.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Building the package is slow, so it is done once for the suite and its results are kept in
// static members. The tests read the unpacked tree and write their own files to separate folders.
class PackageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new TempFolder;
        const std::string dir = folder_->Path();
        // CPack's output goes to cpack.log, which SetUp prints if a step failed. The single quotes
        // keep paths with spaces in one piece.
        status_ = RunCommand("cd '" + dir + "' && '" + QUIRALTO_CPACK + "' -G DEB --config '" + QUIRALTO_BUILD_DIR +
                             "/CPackConfig.cmake' -B '" + dir + "' >cpack.log 2>&1");
        for (const auto& entry : fs::directory_iterator(fs::path(dir) / "package"))
            if (entry.path().extension() == ".deb") deb_ = entry.path().string();
        // Unpacks the files into root, then saves the control fields and the list of contents. The
        // commands are joined with &&, so the new status is zero only if all three worked.
        if (status_ == 0 && !deb_.empty())
            status_ = RunCommand("cd '" + dir + "' && dpkg-deb -x '" + deb_ + "' root && dpkg-deb -f '" + deb_ +
                                 "' >control.txt && dpkg-deb -c '" + deb_ + "' >listing.txt");
    }
    static void TearDownTestSuite() { delete folder_; }

    // A fatal failure in SetUp keeps the test body from running, so no test looks into a package
    // that was not built.
    void SetUp() override { ASSERT_EQ(status_, 0) << folder_->Read("cpack.log"); }

    static fs::path Root() { return fs::path(folder_->Path()) / "root"; }
    static std::string Control() { return folder_->Read("control.txt"); }

    static TempFolder* folder_;
    static int status_;
    static std::string deb_;
};

TempFolder* PackageTest::folder_ = nullptr;
// Not zero until the set-up has run, so the initial value cannot be taken for a success.
int PackageTest::status_ = -1;
std::string PackageTest::deb_;

TEST_F(PackageTest, NameVersionAndRuntimeDependencies) {
    // rfind with position 0 can match only at the very start, so this tests for a prefix: the
    // package name, the version and the underscore before the architecture.
    EXPECT_EQ(fs::path(deb_).filename().string().rfind(std::string("quiralto_") + QUIRALTO_VERSION + "_", 0), 0u)
        << deb_;
    const std::string control = Control();
    EXPECT_NE(control.find("Package: quiralto\n"), std::string::npos) << control;
    EXPECT_NE(control.find(std::string("Version: ") + QUIRALTO_VERSION + "\n"), std::string::npos) << control;
    const std::size_t depends = control.find("Depends: ");
    ASSERT_NE(depends, std::string::npos) << control;
    // Takes just the Depends line, so that a name in the description or in another field does not
    // count.
    const std::string line = control.substr(depends, control.find('\n', depends) - depends);
    // The names are looked for as parts of the line, so a version bound or a suffix after a name
    // is accepted.
    for (const char* runtime : {"libqt6widgets6", "libqt6core6", "qt6-qpa-plugins"})
        EXPECT_NE(line.find(runtime), std::string::npos) << runtime << " in " << line;
    // Development packages are needed to build the programs, not to run them.
    EXPECT_EQ(line.find("-dev"), std::string::npos) << line;
}

// Every file lies under /usr: programs in bin, data in share/quiralto, one
// menu entry and one icon per program, the README with the package's papers.
TEST_F(PackageTest, ProgramsDataMenuEntriesIconsAndReadme) {
    // The space before ./usr/ ties the match to the start of the path column in dpkg-deb's
    // listing.
    for (const std::string& line : Split(folder_->Read("listing.txt"), '\n'))
        EXPECT_NE(line.find(" ./usr/"), std::string::npos) << line;
    const fs::path usr = Root() / "usr";
    EXPECT_TRUE(fs::is_regular_file(usr / "bin" / "quiralto-cli"));
    for (const char* file : {"LeiauteParte1_Al2024.csv", "LeiauteParte2_Al2024.csv", "AreasIngresso.csv", "Campi.csv"})
        EXPECT_TRUE(fs::is_regular_file(usr / "share" / "quiralto" / file)) << file;
    for (const char* file : {"README.md", "technical.md", "copyright", "changelog.gz"})
        EXPECT_TRUE(fs::is_regular_file(usr / "share" / "doc" / "quiralto" / file)) << file;
    // The officers' guide, where the programs' "Ajuda" menu looks for it.
    for (const char* file : {"indice.md", "pelmora.md", "imagens/pelmora.png"})
        EXPECT_TRUE(fs::is_regular_file(usr / "share" / "quiralto" / "guia" / file)) << file;

    const std::vector<std::string> programs = Split(QUIRALTO_PROGRAMS, ',');
    EXPECT_GE(programs.size(), 2u);  // the launcher and Pelmora at least
    for (const std::string& program : programs) {
        SCOPED_TRACE(program);
        // The program keeps its capitals in bin, while its menu entry and icon use small letters:
        // Pelmora goes with pelmora.desktop and pelmora.png.
        const std::string entry = Lower(program);
        EXPECT_TRUE(fs::is_regular_file(usr / "bin" / program));
        const std::string desktop = ReadAll((usr / "share" / "applications" / (entry + ".desktop")).string());
        // The line breaks on both sides force a match of the whole line, so GenericName=Pelmora
        // would not pass for Name=Pelmora. The %f lets the desktop hand over one file when the
        // program is opened with it.
        for (const std::string& line : {"Name=" + program, "Exec=" + program + " %f", "Icon=" + entry,
                                        std::string("Type=Application"), std::string("Categories=Office;")})
            EXPECT_NE(desktop.find("\n" + line + "\n"), std::string::npos) << line << " in\n" << desktop;
        EXPECT_NE(desktop.find("\nComment="), std::string::npos) << desktop;
        bool icon = false;
        // One size is enough: the icon may lie in any of the theme's size folders.
        for (const auto& size : fs::directory_iterator(usr / "share" / "icons" / "hicolor"))
            icon = icon || fs::is_regular_file(size.path() / "apps" / (entry + ".png"));
        EXPECT_TRUE(icon) << entry << ".png";
    }
}

TEST_F(PackageTest, TheUnpackedCommandReadsTheUnpackedLayouts) {
    TempFolder work;
    const std::string in = work.Write("Migração/alunos.txt", "40|1\r\n41|1|ANA\r\n42|2|1001\r\n");
    const std::string command = (Root() / "usr" / "bin" / "quiralto-cli").string();
    // The command's error output is kept in a file, so that a failure shows its message.
    ASSERT_EQ(RunCommand(command + " roundtrip --module aluno --ies 777 '" + in + "' '" + work.File("saída.txt") +
                         "' 2>" + work.File("stderr.txt")),
              0)
        << work.Read("stderr.txt");
    // As many fields as the unpacked 2024 layouts give each record.
    EXPECT_EQ(work.Read("saída.txt"),
              "40|777\r\n41|1|ANA" + std::string(20, '|') + "\r\n42|2|1001" + std::string(70, '|') + "\r\n");
}

TEST_F(PackageTest, TheUnpackedPelmoraStartsWithTheUnpackedLayouts) {
    TempFolder home;
    home.Write("Documents/Quiralto/config.ini", "[IES]\r\nCodigo=1234\r\n");
    // Running is not enough: both layout files must also have been opened in the unpacked share
    // folder, so a Pelmora that took its data from somewhere else fails here.
    const OffscreenStart start = StartOffscreen((Root() / "usr" / "bin" / "Pelmora").string(), "", home,
                                                (Root() / "usr" / "share" / "quiralto").string(),
                                                {"LeiauteParte1_Al2024.csv", "LeiauteParte2_Al2024.csv"});
    EXPECT_EQ(start.opened.size(), 2u) << "layout files read by the unpacked Pelmora";
    EXPECT_TRUE(start.running) << "Pelmora ended with status " << start.status;
}

}  // namespace
}  // namespace quiralto::testing
