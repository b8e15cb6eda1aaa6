#include "common/form/memo_tools.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/text_utils.h"

namespace quiralto {

namespace {

bool HasLineEnd(const std::string& line) { return line.find_first_of("\r\n") != std::string::npos; }

}  // namespace

void NormalizeMemoLineEnds(MemoModel& memo, int from) {
    const auto& lines = memo.Lines();
    const auto broken = std::find_if(lines.begin() + std::clamp(from, 0, memo.LineCount()), lines.end(), HasLineEnd);
    if (broken == lines.end()) return;
    std::vector<std::string> fixed(lines.begin(), broken);
    for (auto it = broken; it != lines.end(); ++it) {
        if (!HasLineEnd(*it)) {
            fixed.push_back(*it);
            continue;
        }
        // The added line end closes the last piece, so a line ending in a break keeps its empty line.
        for (std::string& piece : SplitLines(*it + "\r\n")) fixed.push_back(std::move(piece));
    }
    memo.SetLines(std::move(fixed));
}

bool ConfirmExtraction(UiPort& ui) {
    return ui.CenteredMessage("Esta operação altera o arquivo corrente.\rExtrair os dados?", kAlerta,
                              Buttons::YesNo) == Answer::Yes;
}

}  // namespace quiralto
