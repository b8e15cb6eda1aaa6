// The settings file: reading and writing agree. Whatever the file holds,
// the shared settings read after a save are those read before it; values
// written come back as written (line breaks as blanks, blanks at the ends
// dropped); what was not written keeps its meaning.
//
// Input: the file's text, then after "\n\x01" values to write, separated by
// "\x01".
#include <unistd.h>

#include <algorithm>
#include <string>

#include "common/file_io.h"
#include "common/settings.h"
#include "common/text_utils.h"
#include "fuzz/fuzz_support.h"

using namespace quiralto;

namespace {

// A folder for the settings file, in memory where the system has one.
const std::string& Home() {
    static const std::string home = [] {
        std::string base = DirectoryExists("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string folder = base + "/quiralto-fuzz-" + std::to_string(::getpid());
        EnsureFolder(folder);
        return folder;
    }();
    return home;
}

bool operator==(const SharedSettings& a, const SharedSettings& b) {
    return a.InstitutionName == b.InstitutionName && a.EmecFolder == b.EmecFolder && a.EmecFileName == b.EmecFileName &&
           a.InstitutionCode == b.InstitutionCode && a.FederalInstitution == b.FederalInstitution;
}

std::string AsWritten(std::string_view value) {
    std::string v(value);
    std::replace_if(v.begin(), v.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return TrimCopy(v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = fuzz::Parts(fuzz::AsText(data, size), "\n\x01", 2);
    const std::string_view text = parts[0];
    const std::vector<std::string_view> values =
        parts.size() > 1 ? fuzz::Parts(parts[1], "\x01", 4) : std::vector<std::string_view>{};

    // The programs' own round: read the shared settings, save them, read again.
    const FixedFolders folders(Home(), Home(), Home(), Home());
    const std::string path = SettingsFilePath(folders);
    EnsureFolder(SuiteFolder(folders));
    WriteFileAtomically(path, text);
    SharedSettings before;
    LoadSharedSettings(folders, before);
    SaveSharedSettings(folders, before);
    SharedSettings after;
    LoadSharedSettings(folders, after);
    FUZZ_CHECK(before == after);

    // Values written by a module come back; the shared section keeps its meaning.
    IniFile ini(path, text);
    const std::string code = ini.ReadString("IES", "Codigo", "?");
    const std::string name = ini.ReadString("IES", "Name", "?");
    const char* const keys[] = {"Migracao", "Erros", "Docentes", "Codigo"};
    for (std::size_t i = 0; i < values.size(); ++i) ini.WriteString("Aluno", keys[i], values[i]);
    const WindowPosition position{static_cast<int>(size), static_cast<int>(values.size())};
    WriteWindowPosition(ini, "Aluno", position);
    const IniFile reread(path, ini.Text());
    for (std::size_t i = 0; i < values.size(); ++i)
        FUZZ_CHECK(reread.ReadString("Aluno", keys[i], "?") == AsWritten(values[i]));
    const WindowPosition back = ReadWindowPosition(reread, "Aluno", {});
    FUZZ_CHECK(back.left == position.left && back.top == position.top);
    FUZZ_CHECK(reread.ReadString("IES", "Codigo", "?") == code);
    FUZZ_CHECK(reread.ReadString("IES", "Name", "?") == name);
    return 0;
}
