// A fresh temporary folder for a test, removed with everything in it.
#pragma once

#include <string>
#include <string_view>

namespace quiralto::testing {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    // Path of a file inside the folder.
    std::string File(std::string_view name) const;
    // Writes bytes to a file inside the folder (creating sub-folders) and returns its path.
    std::string Write(std::string_view name, std::string_view bytes) const;
    std::string Read(std::string_view name) const;

private:
    std::string path_;
};

// The bytes of a file.
std::string ReadAll(const std::string& path);

}  // namespace quiralto::testing
