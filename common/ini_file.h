// The settings file: "[Section]" lines followed by "Key=Value" lines.
// Section and key names compare without case and may hold spaces ("Dir
// eMEC"). Lines this program does not write (other programs' sections,
// unknown keys, comments) are kept as they are. No byte-order mark is written;
// any at the start of the file are skipped.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quiralto {

class IniFile {
public:
    // Reads the file when it exists; a missing or unreadable file reads as empty,
    // but an unreadable one is never written over (UpdateFile throws).
    explicit IniFile(std::string path);
    // As if the file at `path` held `text`.
    IniFile(std::string path, std::string_view text);

    std::optional<std::string> Find(std::string_view section, std::string_view key) const;
    std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback) const;
    // A value that is not a whole number gives the fallback.
    int ReadInteger(std::string_view section, std::string_view key, int fallback) const;
    // "True"/"False" in any case, or a number (0 is false); anything else gives the fallback.
    bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;

    // A line break in the value is written as a blank.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int value);
    // Written "-1" for true and "0" for false.
    void WriteBool(std::string_view section, std::string_view key, bool value);

    // Writes the file whole through a temporary file. Throws FileError, also
    // when the file existed but could not be read.
    void UpdateFile() const;
    // What UpdateFile writes.
    std::string Text() const;
    const std::string& Path() const { return path_; }

private:
    void Parse(std::string_view text);
    struct Line {
        std::string text;
        std::string section;  // the section the line belongs to ("" before the first)
        std::string key;      // empty unless a key line
    };
    std::vector<Line> lines_;
    std::string path_;
    std::string eol_ = "\n";
    std::string readError_;
};

// Converts the text of a truth setting; nothing when it is neither a truth word nor a number.
std::optional<bool> ParseBoolSetting(std::string_view text);

}  // namespace quiralto
