/*
 * Holds a settings file as a list of its raw lines, each tagged with its section and, for a key
 * line, its key. Both constructors pass through Parse, which builds the list; lookups and writes
 * then scan it from the top. A write replaces or inserts single lines in memory, so untouched
 * lines keep their text and order. Nothing reaches the disk until UpdateFile joins the lines and
 * replaces the file, and an error met while reading blocks that step.
 */
#include "common/ini_file.h"

#include <algorithm>

#include "common/file_io.h"
#include "common/text_utils.h"

namespace quiralto {

IniFile::IniFile(std::string path) : path_(std::move(path)) {
    std::string text;
    try {
        if (FileExists(path_)) text = ReadFileBytes(path_);
    } catch (const FileError& e) {
        // The constructor does not let the error out: the text stays empty, every read gives its
        // fallback, and the message waits here for UpdateFile to throw.
        readError_ = e.what();
    }
    Parse(text);
}

IniFile::IniFile(std::string path, std::string_view text) : path_(std::move(path)) { Parse(text); }

void IniFile::Parse(std::string_view text) {
    // Every byte-order mark at the start goes: the file is written without
    // one, and must mean after a save what it meant before.
    while (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    // A single CR LF anywhere decides for the whole file, so mixed line ends come out uniform
    // after a save.
    if (text.find("\r\n") != std::string::npos) eol_ = "\r\n";
    std::string section;
    for (auto& raw : SplitLines(text)) {
        Line line{raw, section, {}};
        const std::string_view t = Trim(raw);
        if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
            section = std::string(Trim(t.substr(1, t.size() - 2)));
            // A header line belongs to the section it opens, so WriteString finds a section even
            // when it has no keys yet.
            line.section = section;
        } else if (!t.empty() && t.front() != ';' && t.front() != '#') {
            const std::size_t eq = t.find('=');
            // Only the first "=" cuts the line: "Dir = a=b" has the key "Dir" and the value "a=b".
            // A line without "=" keeps an empty key, which Find skips.
            if (eq != std::string_view::npos) line.key = std::string(Trim(t.substr(0, eq)));
        }
        lines_.push_back(std::move(line));
    }
}

std::optional<std::string> IniFile::Find(std::string_view section, std::string_view key) const {
    for (const auto& line : lines_) {
        // Of duplicate keys the first wins; WriteString replaces that same one, so a value written
        // is the value read back.
        if (line.key.empty() || !EqualsIgnoreCase(line.section, section) || !EqualsIgnoreCase(line.key, key)) continue;
        const std::size_t eq = line.text.find('=');
        return std::string(Trim(std::string_view(line.text).substr(eq + 1)));
    }
    return std::nullopt;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key, std::string_view fallback) const {
    auto v = Find(section, key);
    return v ? *v : std::string(fallback);
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int fallback) const {
    auto v = Find(section, key);
    if (!v) return fallback;
    return ParseInt32(*v).value_or(fallback);
}

std::optional<bool> ParseBoolSetting(std::string_view text) {
    const std::string_view t = Trim(text);
    // Numbers are tried before words, so the "-1" that WriteBool stores reads as true.
    if (auto n = ParseInt64(t)) return *n != 0;
    // Officers edit the file by hand, in Portuguese as often as not.
    const std::string word = RemoveAccents(std::string(t));
    if (EqualsIgnoreCase(word, "true") || EqualsIgnoreCase(word, "sim")) return true;
    if (EqualsIgnoreCase(word, "false") || EqualsIgnoreCase(word, "nao")) return false;
    return std::nullopt;
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
    auto v = Find(section, key);
    if (!v) return fallback;
    return ParseBoolSetting(*v).value_or(fallback);
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    // A value is one line: a line break inside it would start a line of its
    // own when read back, a key or a section of its own.
    std::string text = std::string(key) + "=" + std::string(value);
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    // Index of the section's last line that is not blank. With "[A]", "x=1", "", "[B]", a new key
    // for A goes in at index 2, ahead of the blank line that sets B apart.
    int lastOfSection = -1;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        Line& line = lines_[i];
        if (!EqualsIgnoreCase(line.section, section)) continue;
        if (!line.key.empty() && EqualsIgnoreCase(line.key, key)) {
            line.text = text;
            return;
        }
        if (!Trim(line.text).empty()) lastOfSection = static_cast<int>(i);
    }
    if (lastOfSection < 0) {
        // A blank line parts the new section from the text before it, unless the file is empty or
        // already ends in one.
        if (!lines_.empty() && !Trim(lines_.back().text).empty()) lines_.push_back({"", lines_.back().section, {}});
        lines_.push_back({"[" + std::string(section) + "]", std::string(section), {}});
        lines_.push_back({text, std::string(section), std::string(key)});
        return;
    }
    lines_.insert(lines_.begin() + lastOfSection + 1, Line{text, std::string(section), std::string(key)});
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
    WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "-1" : "0");
}

std::string IniFile::Text() const {
    std::string text;
    for (const auto& line : lines_) {
        text.append(line.text);
        text.append(eol_);
    }
    return text;
}

void IniFile::UpdateFile() const {
    // Only what this run wrote is known: writing it would wipe every other section.
    if (!readError_.empty()) throw FileError(readError_);
    WriteFileAtomically(path_, Text());
}

}  // namespace quiralto
