// The student look-ups every tool of the student module uses: find a
// student by CPF, RA, name or course, show it, copy its block into a memo or
// extract it from the RecordTable; and the search state the tools share (the
// CPF box, the operation choices, the delayed search of a double-clicked
// word).
//
// A student block is a record 41 followed by every record 42 after it (one
// per course link: two after an internal transfer, more for a student with
// several courses). Runs, walks and block operations are those of
// the frame's BlockFinder (common/form/block_finder.h); CurrentStudentRow is
// brought to the final numbering when a run ends.
#pragma once

#include <string>
#include <string_view>

#include "common/form/block_finder.h"
#include "common/memo_model.h"
#include "common/observable.h"

namespace quiralto {
class ModuleFrame;
}

namespace quiralto::student {

// A student: a record 41 and every record 42 that follows it.
inline constexpr BlockTypes kStudentBlocks{"41", "42"};
inline constexpr BlockShape kStudentBlockShape{kStudentBlocks, /*linksOnly=*/true};

// The tabs of the page control, in their order.
enum Tab : int {
    TabDetalhes = 0,
    TabErros,
    TabBusca,
    TabBuscaEst,
    TabCopia,
    TabAtualiza,
    TabCursos,
    TabDadosGerais,
    TabMetabase,
};

class StudentLookup : public BlockFinder {
public:
    explicit StudentLookup(ModuleFrame& frame);

    // --- what the tools share
    TextProperty EditCpf;   // the CPF box of the "Busca" tab: the look-ups and the detail view fill it
    IndexProperty RGO;      // "Operação:" of "Busca Est.", which the cleaning and group update follow
    IndexProperty RGO2;     // "Operação:" of "Busca", which the name and course searches follow
    FormTimer Timer1{200};  // the delayed search of a double-clicked word; the "Busca" tab runs it
    std::string SelectedKey;
    int CurrentStudentRow = 0;

    // Each returns the RecordTable row found (0 for none) and sets CurrentStudentRow.
    int FindStudentByCpf(std::string_view key, int operation, bool select);
    int FindStudentByRa(std::string_view key, int operation, bool select);
    // Operation from RGO2; the find is always shown.
    int FindNextByName(std::string_view key, int start);
    int FindNextByCourse(std::string_view key, int start);
    // Exact look-ups of the batch searches (nothing shown); inside a run they
    // use an index built at the first call.
    int BatchFindCpf(std::string_view key, int operation);
    int BatchFindRa(std::string_view key, int operation);
    // "Pesquisar CPF": the CPF of EditCpf, with RGO2; a message when nobody has it.
    void SearchCpf();

    // Applies an operation to the block at CurrentStudentRow.
    void Apply(int operation);
    // Appends the block at CurrentStudentRow to a memo (with the header line
    // first when the memo has none).
    void CopyStudentBlock(MemoModel& memo);
    // Moves the block at CurrentStudentRow into the found-records memo.
    void ExtractStudent();

    // A double-click in a memo: takes the selected word as the key and starts
    // Timer1. Returns the length (in characters) the memo's selection gets.
    int PickKey(std::string_view selectedText);

    // True once a file was loaded (the title row numbers the fields).
    bool TableLoaded() const;

private:
    int FindAndShowNext(int start, int field, KeyMatch match, std::string_view key);

    ModuleFrame& frame_;
};

}  // namespace quiralto::student
