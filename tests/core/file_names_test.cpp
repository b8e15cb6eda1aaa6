// Files under the names an officer gives them, on Linux and on Windows
// alike: accented folders and names, an existing file replaced, a read-only
// one refused; on Windows also drive letters with either slash, paths past
// 260 characters and a file another program holds open.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "common/file_io.h"
#include "common/migration_table.h"
#include "common/settings.h"
#include "common/string_grid.h"
#include "tests/support/temp_folder.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace quiralto {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

std::set<std::string> NamesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(PathOf(folder))) names.insert(PathText(entry.path().filename()));
    return names;
}

std::string SaveError(const std::string& path, std::string_view bytes) {
    try {
        WriteFileAtomically(path, bytes);
    } catch (const FileError& e) {
        return e.what();
    }
    return {};
}

// The same file under the spellings a user or a dialog may give it.
std::vector<std::pair<std::string, std::string>> Spellings(const TempFolder& dir, const std::string& relative) {
    std::vector<std::pair<std::string, std::string>> spellings{{"as joined", dir.File(relative)}};
#ifdef _WIN32
    std::string backslashes = dir.Path() + "\\" + relative;
    std::string slashes = backslashes;
    for (char& c : backslashes)
        if (c == '/') c = '\\';
    for (char& c : slashes)
        if (c == '\\') c = '/';
    spellings.emplace_back("drive letter, backslashes", backslashes);
    spellings.emplace_back("drive letter, slashes", slashes);
#endif
    return spellings;
}

const std::string kStudents = "40|1234\r\n41|ANA|Jo\xe3o\r\n42|1001\r\n";  // a single-byte name stays as it is

TEST(FileNames, AccentedFoldersAndNamesOpenSaveAndReplace) {
    for (const char* relative : {"Migração/alunos.txt", "Migração/Relatório ção ÇÃÕ é.txt", "pasta com espaços/a.txt"}) {
        TempFolder dir;
        for (const auto& [spelling, path] : Spellings(dir, relative)) {
            SCOPED_TRACE(std::string(relative) + ", " + spelling);
            EnsureFolder(FolderOf(path));
            ASSERT_TRUE(DirectoryExists(FolderOf(path)));
            WriteFileAtomically(path, "old");
            ASSERT_TRUE(FileExists(path));
            // An existing file is replaced whole.
            WriteFileAtomically(path, kStudents);
            EXPECT_EQ(ReadFileBytes(path), kStudents);
            StringGrid grid;
            std::string error;
            ASSERT_TRUE(LoadMigrationTable(grid, path, nullptr, &error)) << error;
            EXPECT_EQ(grid.Cell(3, 1), "Jo\xe3o");
            // The folder holds the file and nothing else: no temporary is left.
            EXPECT_EQ(NamesIn(FolderOf(path)), std::set<std::string>{FileNameOf(path)});
        }
    }
}

TEST(FileNames, ErrorsNameTheFileAsGiven) {
    TempFolder dir;
    const std::string missing = dir.File("Não existe/alunos.txt");
    try {
        ReadFileBytes(missing);
        FAIL() << "read a missing file";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), OpenErrorMessage(missing, ENOENT));
    }
    EXPECT_EQ(SaveError(missing, "x"), WriteErrorMessage(missing, ENOENT));
    EXPECT_EQ(SaveError(dir.Path(), "x"), WriteErrorMessage(dir.Path(), EISDIR));
}

TEST(FileNames, AReadOnlyFileIsRefusedAndKept) {
    TempFolder dir;
    const std::string path = dir.Write("Migração/alunos.txt", "old");
    fs::permissions(PathOf(path), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_EQ(SaveError(path, "new"), ReadOnlyMessage(path));
    EXPECT_EQ(ReadFileBytes(path), "old");
    EXPECT_EQ(NamesIn(dir.File("Migração")), std::set<std::string>{"alunos.txt"});
    fs::permissions(PathOf(path), fs::perms::owner_write, fs::perm_options::add);
}

#ifdef _WIN32

std::wstring Wide(const std::string& utf8) { return PathOf(utf8).wstring(); }

// The older APIs stop at 260 characters; saving and opening do not.
TEST(FileNames, WindowsPathsPast260Characters) {
    TempFolder dir;
    std::string folder = dir.Path();
    while (folder.size() < 300) {
        folder += "\\Pasta de migração do censo";
        ASSERT_TRUE(::CreateDirectoryW((L"\\\\?\\" + Wide(folder)).c_str(), nullptr)) << folder;
    }
    const std::string path = folder + "\\alunos.txt";
    WriteFileAtomically(path, "old");
    WriteFileAtomically(path, kStudents);
    EXPECT_EQ(ReadFileBytes(path), kStudents);
    StringGrid grid;
    EXPECT_TRUE(LoadMigrationTable(grid, path));
}

// Windows renames nothing over a file that another program holds open
// without sharing it: the save waits a moment, then says so and changes
// nothing. A program that shares the file (as the suite's own readers do)
// does not stand in the way.
TEST(FileNames, WindowsFileHeldOpenByAnotherProgram) {
    const struct {
        const char* name;
        DWORD share;
        bool saves;
    } cases[] = {
        {"held without sharing", 0, false},
        {"held for reading, shared for reading only", FILE_SHARE_READ, false},
        {"held for reading, sharing everything", FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        const std::string path = dir.Write("Migração/alunos.txt", "old");
        const HANDLE held = ::CreateFileW(Wide(path).c_str(), GENERIC_READ, c.share, nullptr, OPEN_EXISTING,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        const std::string error = SaveError(path, "new");
        ::CloseHandle(held);
        if (c.saves) {
            EXPECT_EQ(error, "");
            EXPECT_EQ(ReadFileBytes(path), "new");
        } else {
            EXPECT_EQ(error, WriteErrorMessage(path, EBUSY));
            EXPECT_EQ(ReadFileBytes(path), "old");
        }
        EXPECT_EQ(NamesIn(dir.File("Migração")), std::set<std::string>{"alunos.txt"});
    }
}

#endif

}  // namespace
}  // namespace quiralto
