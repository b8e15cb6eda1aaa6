// The golden cases of tests/data: each folder's command run on its inputs
// must leave exactly its expected files (README.md there).
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/cli/run_cli.h"
#include "tests/support/temp_folder.h"

namespace quiralto::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kCases = fs::path(QUIRALTO_TESTS_SOURCE_DIR) / "data";

// Takes line breaks and blanks off the end only, so that the newline closing a command or status
// file does not become part of its value. Blanks inside the text stay.
std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    return text;
}

// The search goes on after the text just put in, so a replacement that contains what it replaces
// does not loop: "aa" with a turned into aa gives "aaaa". from must not be empty, as an empty text
// is found at every position.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

TEST(GoldenCases, EachCaseLeavesItsExpectedFiles) {
    // Stops here with the path in the message, as the iterator below would throw on a folder that
    // does not exist.
    ASSERT_TRUE(fs::is_directory(kCases)) << kCases;
    for (const fs::directory_entry& entry : fs::directory_iterator(kCases)) {
        if (!entry.is_directory()) continue;
        const fs::path& folder = entry.path();
        const std::string name = folder.filename().string();
        TempFolder run;
        for (const fs::directory_entry& input : fs::directory_iterator(folder)) {
            const std::string file = input.path().filename().string();
            // The folder expected is no regular file and so is not copied either; an output found
            // after the run was not put there from the expected ones.
            if (input.is_regular_file() && file != "command" && file != "status")
                run.Write(file, ReadAll(input.path().string()));
        }
        const std::string args =
            Replaced(Trimmed(ReadAll((folder / "command").string())), "{data}", QUIRALTO_DATA_SOURCE_DIR);
        // A case without a status file must succeed.
        const int expectedStatus =
            fs::exists(folder / "status") ? std::stoi(Trimmed(ReadAll((folder / "status").string()))) : 0;
        EXPECT_EQ(RunCli(args, run), expectedStatus) << name << ": " << run.Read("stderr.txt");
        // Goes by the expected files: each must exist and match byte for byte, while a file the
        // run leaves beyond these is not looked at.
        for (const fs::directory_entry& expected : fs::directory_iterator(folder / "expected")) {
            const std::string file = expected.path().filename().string();
            ASSERT_TRUE(fs::exists(run.File(file))) << name << ": " << file << " was not written";
            EXPECT_EQ(run.Read(file), ReadAll(expected.path().string())) << name << ": " << file;
        }
    }
}

}  // namespace
}  // namespace quiralto::testing
