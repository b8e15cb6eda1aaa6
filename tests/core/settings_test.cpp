/*
 * Checks that settings survive being loaded and saved: defaults for a new account, the spellings
 * of the federal flag, and everything in the file that a save must leave alone. Most tests put a
 * text in config.ini, load it into a SharedSettings, save that same object and compare the bytes
 * on disk. Others use IniFile directly, where UpdateFile must follow WriteString before the file
 * is read again. Each test builds its own folders, so none depends on another. The last ones cover
 * window positions and the helpers that take paths apart.
 */
#include "common/settings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/file_io.h"
#include "tests/support/temp_folder.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace quiralto {
namespace {

using testing::TempFolder;

struct Fixture {
    TempFolder home;
    // Members are initialised in the order they are declared, so home must stay above folders,
    // whose paths are built from it.
    FixedFolders folders{home.File("Documentos"), home.File("share"), home.File("local"), home.File("bin")};
};

TEST(Settings, FreshAccountGetsDefaultsAndTheFileAppearsAtSave) {
    Fixture f;
    SharedSettings s;
    LoadSharedSettings(f.folders, s);
    EXPECT_EQ(s.EmecFolder, f.home.File("Documentos") + PathDelimiter() + "Cursos_eMEC");
    // Loading has already created the folder, before any save.
    EXPECT_TRUE(DirectoryExists(s.EmecFolder));
    EXPECT_FALSE(s.FederalInstitution);
    EXPECT_EQ(s.InstitutionName, "");
    SaveSharedSettings(f.folders, s);
    const std::string text = testing::ReadAll(SettingsFilePath(f.folders));
    // A new file gets plain \n line ends, and the institution's empty name is left out rather than
    // written as an empty key.
    EXPECT_EQ(text, "[IES]\nDir eMEC=" + s.EmecFolder + "\nIES Federal=0\n");
}

TEST(Settings, FederalFlagIsReadFromManySpellingsAndAnUnreadableOneIsKept) {
    // Non-zero numbers and the words for yes are read as true and written back as -1, so 7 becomes
    // -1. A word that is not understood, such as talvez, counts as false but goes back as it was,
    // since writing 0 would lose what the user had.
    const struct {
        const char* text;
        bool federal;
        const char* written;  // at the next save
    } cases[] = {{"-1", true, "-1"},        {"1", true, "-1"},      {"0", false, "0"},
                 {"True", true, "-1"},      {"TRUE", true, "-1"},   {"false", false, "0"},
                 {"7", true, "-1"},         {"Sim", true, "-1"},    {"sim", true, "-1"},
                 {"Não", false, "0"},       {"NAO", false, "0"},    {"talvez", false, "talvez"},
                 {"", false, ""}};
    for (const auto& c : cases) {
        Fixture f;
        f.home.Write("Documentos/Quiralto/config.ini", std::string("[IES]\r\nIES Federal=") + c.text + "\r\n");
        SharedSettings s;
        LoadSharedSettings(f.folders, s);
        EXPECT_EQ(s.FederalInstitution, c.federal) << c.text;
        SaveSharedSettings(f.folders, s);
        const std::string text = testing::ReadAll(SettingsFilePath(f.folders));
        // Including the \r\n in the search makes the value match to its end, and shows that the
        // file's own line ends are kept.
        EXPECT_NE(text.find(std::string("IES Federal=") + c.written + "\r\n"), std::string::npos) << c.text;
    }
}

TEST(Settings, SaveKeepsWhatItDoesNotWrite) {
    Fixture f;
    f.home.Write("Documentos/Quiralto/config.ini",
                 "; comentário\r\n[IES]\r\nName=Universidade Federal\r\nCodigo=584\r\nIES Federal=True\r\n"
                 "Chave Extra=valor\r\n\r\n[Docente]\r\nMigracao=/x\r\n");
    SharedSettings s;
    LoadSharedSettings(f.folders, s);
    EXPECT_EQ(s.InstitutionName, "Universidade Federal");
    EXPECT_EQ(s.InstitutionCode, "584");
    EXPECT_TRUE(s.FederalInstitution);
    s.InstitutionName.clear();  // an empty name is not written: another program's value stays
    s.EmecFileName = "cursos 2024.csv";
    SaveSharedSettings(f.folders, s);
    const std::string text = testing::ReadAll(SettingsFilePath(f.folders));
    // The flag changes in its place, from True to -1, while new keys go at the end of their
    // section, before the blank line that separates it from [Docente]. The comment, the unknown
    // key and the other section come back byte for byte.
    EXPECT_EQ(text, "; comentário\r\n[IES]\r\nName=Universidade Federal\r\nCodigo=584\r\nIES Federal=-1\r\n"
                    "Chave Extra=valor\r\nDir eMEC=" + s.EmecFolder + "\r\nArq eMEC=cursos 2024.csv\r\n\r\n"
                    "[Docente]\r\nMigracao=/x\r\n");
    EXPECT_EQ(text.rfind("\xEF\xBB\xBF", 0), std::string::npos);
}

// Reading and writing agree: a file means after a save what it meant before.
TEST(Settings, ASaveNeverChangesWhatTheFileMeans) {
    // The UTF-8 byte order mark. Left in front of "[IES]", it would keep that line from being seen
    // as a section, and its keys would be lost.
    const std::string bom = "\xEF\xBB\xBF";
    const struct {
        const char* name;
        std::string text;
        std::string code;  // "Codigo" of section "IES" before and after a save
    } cases[] = {
        {"NoMark", "[IES]\r\nCodigo=9999\r\n", "9999"},
        {"OneMark", bom + "[IES]\r\nCodigo=9999\r\n", "9999"},
        {"TwoMarks", bom + bom + "[IES]\r\nCodigo=9999\r\n", "9999"},
        {"MarkBeforeAKey", bom + bom + "Codigo=1\n[IES]\nCodigo=9999\n", "9999"},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        const std::string path = dir.Write("config.ini", c.text);
        IniFile before(path);
        EXPECT_EQ(before.ReadString("IES", "Codigo", ""), c.code) << c.name;
        // Writes to an unrelated section, so that the file is saved while Codigo itself is not
        // touched.
        before.WriteString("Aluno", "Top", "10");
        before.UpdateFile();
        EXPECT_EQ(IniFile(path).ReadString("IES", "Codigo", ""), c.code) << c.name;
        EXPECT_EQ(dir.Read("config.ini").rfind(bom, 0), std::string::npos) << c.name;
    }
}

// A value is one line: a line break in it (a folder's name may hold one)
// never becomes a key or a section of its own.
TEST(Settings, AValueWithLineBreaksStaysOneValue) {
    TempFolder dir;
    const std::string path = dir.Write("config.ini", "[IES]\nCodigo=584\n");
    IniFile ini(path);
    ini.WriteString("Aluno", "Migracao", "/pasta\r\n[IES]\nCodigo=1");
    ini.UpdateFile();
    const IniFile after(path);
    EXPECT_EQ(after.ReadString("IES", "Codigo", ""), "584");
    // Each line break character becomes one space: \r\n gives two and the single \n gives one.
    EXPECT_EQ(after.ReadString("Aluno", "Migracao", ""), "/pasta  [IES] Codigo=1");
}

TEST(Settings, AFileThatCannotBeReadIsNotWrittenOver) {
    Fixture f;
    // A settings file that exists but fails to read, for root too.
    EnsureFolder(SuiteFolder(f.folders));
    const std::string path = SettingsFilePath(f.folders);
#ifdef _WIN32
    // Held by another program that shares it with no one.
    WriteFileAtomically(path, "[IES]\r\nCodigo=1\r\n");
    // A share mode of 0 makes every other attempt to open the file fail until this handle is
    // closed, which is why it is closed before the content is read.
    const HANDLE held = ::CreateFileW(PathOf(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
#else
    // This file opens, but reading it from the start fails because no memory is mapped at address
    // 0.
    std::filesystem::create_symlink("/proc/self/mem", path);
#endif
    SharedSettings s;
    // The failed read does not throw here; it comes out at the save, which must refuse because it
    // cannot know what it would overwrite.
    LoadSharedSettings(f.folders, s);
    s.InstitutionCode = "584";
    EXPECT_THROW(SaveSharedSettings(f.folders, s), FileError);
#ifdef _WIN32
    ::CloseHandle(held);
    EXPECT_EQ(testing::ReadAll(path), "[IES]\r\nCodigo=1\r\n");
#else
    // Still a link, so the refused save did not put a file of its own in that place.
    EXPECT_TRUE(std::filesystem::is_symlink(path));
#endif
}

TEST(Settings, WindowPositionNeverNegative) {
    Fixture f;
    // Section and keys are in a different case from the names asked for, so this also shows that
    // case does not matter. The -20 is raised to 0, while 300 passes unchanged.
    const std::string path = f.home.Write("c.ini", "[Aluno]\ntop=-20\nLeft=300\n");
    IniFile ini(path);
    const WindowPosition p = ReadWindowPosition(ini, "aluno", {193, 142});
    EXPECT_EQ(p.top, 0);
    EXPECT_EQ(p.left, 300);
    // There is no Curso section, so both values come from the default given, left first and then
    // top.
    const WindowPosition d = ReadWindowPosition(ini, "Curso", {193, 142});
    EXPECT_EQ(d.left, 193);
    EXPECT_EQ(d.top, 142);
}

TEST(Paths, DelimitersAndNames) {
    const std::string d(1, PathDelimiter());
    EXPECT_EQ(WithTrailingDelimiter("/a/b"), "/a/b" + d);
    // Repeated delimiters at the end are reduced to one.
    EXPECT_EQ(WithTrailingDelimiter("/a/b" + d + d), "/a/b" + d);
#ifdef _WIN32
    // Either slash ends a folder there.
    EXPECT_EQ(WithTrailingDelimiter("C:\\a/"), "C:\\a/");
    EXPECT_EQ(FileNameOf("C:\\x/y\\dados.txt"), "dados.txt");
    EXPECT_EQ(FolderOf("C:\\x/y\\dados.txt"), "C:\\x/y");
#endif
    EXPECT_EQ(FileNameOf("/x/dados.TXT"), "dados.TXT");
    // Only the last extension is removed, so the 2024 stays in the name.
    EXPECT_EQ(BaseNameOf("/x/dados.2024.txt"), "dados.2024");
    EXPECT_EQ(ExtensionOf("/x/dados.TXT"), ".TXT");
    EXPECT_EQ(FolderOf("/x/y/dados.txt"), "/x/y");
    Fixture f;
    EXPECT_EQ(ModuleFolder(f.folders, "Aluno"), f.home.File("Documentos") + d + "Quiralto" + d + "Aluno" + d);
}

}  // namespace
}  // namespace quiralto
