// The pasted lists of the batch searches: sorted once, repeated lines
// dropped, found lines marked and, on request, removed.
#pragma once

#include <string>
#include <vector>

namespace quiralto {

// The list in text order without case, each line once.
std::vector<std::string> SortedWithoutRepeats(std::vector<std::string> lines);

// Drops the lines a run marked as found (they hold "OK").
void DropFoundLines(std::vector<std::string>& lines);

}  // namespace quiralto
