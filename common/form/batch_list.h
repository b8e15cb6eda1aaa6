// The pasted lists of the batch searches: sorted once, repeated lines
// dropped, found lines marked and, on request, removed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quiralto {

// The list in text order without case, each line once.
std::vector<std::string> SortedWithoutRepeats(std::vector<std::string> lines);

// The key of a list line: its first word (blanks and tabs end it). A run
// marks a found line by adding to it, so a marked list can be run again; a
// key is never cut, so a line names no one whose key it does not hold.
std::string BatchKey(std::string_view line);

// Drops the lines a run marked as found (they hold "OK").
void DropFoundLines(std::vector<std::string>& lines);

}  // namespace quiralto
