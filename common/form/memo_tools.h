// What the memos of every module's form share: the captions of its
// questions, the line-end repair of pasted text and the question before an
// extraction.
#pragma once

#include <string_view>

#include "common/memo_model.h"
#include "common/ui_port.h"

namespace quiralto {

inline constexpr std::string_view kAviso = "AVISO";
inline constexpr std::string_view kAlerta = "ALERTA";

// The question before an operation that removes records from the open file;
// true on Yes.
bool ConfirmExtraction(UiPort& ui);

// Line ends inside a memo's lines (text set in one piece, a cell holding a
// line break) become line breaks of the memo: CR LF, LF and a lone CR each
// end a line. Only the lines from `from` on are looked at.
void NormalizeMemoLineEnds(MemoModel& memo, int from = 0);

}  // namespace quiralto
