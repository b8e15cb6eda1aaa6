/*
 * Gives each test a folder with a random name under the system's temporary folder and deletes it
 * in the destructor. File turns a relative name into a full path, and both Write and Read go
 * through it.
 */
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "common/file_io.h"

namespace quiralto::testing {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::random_device rd;
    for (int i = 0; i < 100; ++i) {
        const fs::path p = fs::temp_directory_path() / ("quiralto-test-" + std::to_string(rd()));
        std::error_code ec;
        // False when the name is already taken or creation fails; either way another random name
        // is tried, up to 100 times.
        if (fs::create_directory(p, ec)) {
            path_ = PathText(p);
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error code form reports a failed removal without throwing, which a destructor must not
    // do.
    fs::remove_all(path_, ec);
}

// In the system's own spelling: "a/b.txt" is "a\\b.txt" on Windows.
std::string TempFolder::File(std::string_view name) const { return PathText((PathOf(path_) / PathOf(name)).make_preferred()); }

std::string TempFolder::Write(std::string_view name, std::string_view bytes) const {
    const fs::path p = PathOf(File(name));
    fs::create_directories(p.parent_path());
    // Binary mode keeps CR LF as given; text mode on Windows would change line ends.
    std::ofstream out(p, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return PathText(p);
}

std::string TempFolder::Read(std::string_view name) const { return ReadAll(File(name)); }

std::string ReadAll(const std::string& path) {
    std::ifstream in(PathOf(path), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace quiralto::testing
