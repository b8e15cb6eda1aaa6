/*
 * Finds students in the open table and copies or extracts the block found. A look-up puts the
 * record 41 it found into CurrentStudentRow and then calls Apply, which works on that row, so the
 * row has to be set first. After an extraction CurrentStudentRow names the row that took the
 * block's place, and that is what the look-up returns. A double-click only stores its key and
 * starts the timer.
 */
#include "student/student_lookup.h"

#include <algorithm>

#include "common/form/module_frame.h"
#include "common/text_utils.h"

namespace quiralto::student {

namespace {

// Characters of UTF-8 text (the memo's selection counts characters, not bytes).
int CharacterCount(std::string_view text) {
    // Bytes of the form 10xxxxxx continue a character and are skipped: "ã" is two bytes but counts
    // once, so "João" gives 4.
    return static_cast<int>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

StudentLookup::StudentLookup(ModuleFrame& frame) : BlockFinder(frame, kStudentBlockShape), frame_(frame) {
    // The base keeps the address of this member, so that it can renumber the row when a run ends.
    Follow(&CurrentStudentRow);
}

bool StudentLookup::TableLoaded() const { return frame_.TableLoaded(); }

// ---------------------------------------------------------------- block operations

void StudentLookup::Apply(int operation) {
    // Any other operation, such as OpLocate, leaves the block alone: the look-up then just finds
    // it.
    if (operation == OpCopy) CopyStudentBlock(frame_.FoundMemo);
    else if (operation == OpExtract) ExtractStudent();
}

void StudentLookup::CopyStudentBlock(MemoModel& memo) { CopyBlock(CurrentStudentRow, memo); }

void StudentLookup::ExtractStudent() {
    Run run(*this);
    const int row = Resolve(CurrentStudentRow);
    // Row 0 is the title row and also stands for "none found", so neither can be extracted.
    if (CurrentStudentRow <= 0 || row >= frame_.Table.RowCount()) return;
    CurrentStudentRow = row;
    const int next = ExtractBlock(row);
    EditCpf.Set("");
    // The row that takes the block's place.
    CurrentStudentRow = next;
}

// ---------------------------------------------------------------- look-ups

int StudentLookup::FindStudentByCpf(std::string_view key, int operation, bool select) {
    if (!TableLoaded()) return 0;
    const std::string cpf = TrimCopy(RemoveAll(key, '|'));
    EditCpf.Set(cpf);
    CurrentStudentRow = 0;
    // The matches are known before anything changes: an extraction removes
    // the block in front of the walk, which goes on after it.
    const std::vector<int> hits = FindAll(4, cpf, KeyMatch::Contains, /*wholeBlocks=*/operation == OpExtract);
    {
        // The inner scope ends the run before the return, so the row handed back has its final
        // number. With several matches it comes from the last one.
        Run run(*this);
        for (int r : hits) {
            if (select) ShowFind(r);
            CurrentStudentRow = r;
            Apply(operation);
        }
    }
    return CurrentStudentRow;
}

int StudentLookup::FindStudentByRa(std::string_view key, int operation, bool select) {
    if (!TableLoaded()) return 0;
    const std::string ra = UpperCase(Trim(RemoveAll(key, '|')));
    CurrentStudentRow = 0;
    StringGrid& g = frame_.Table;
    int match = NextRow(0);
    while (match < g.RowCount() && !(IsLink(match) && g.Cell(2, match) == ra)) match = NextRow(match);
    if (match == g.RowCount()) return 0;
    // The match is a record 42, while the operations start from the student's 41. A link without
    // one counts as not found.
    CurrentStudentRow = MainOfLink(match);
    if (CurrentStudentRow == 0) return 0;
    if (select) {
        // The row-number column cannot hold the cursor: the first field shows the row from its start.
        g.SetCol(g.FixedCols());
        ShowFind(CurrentStudentRow);
    }
    Apply(operation);
    return CurrentStudentRow;
}

int StudentLookup::FindAndShowNext(int start, int field, KeyMatch match, std::string_view key) {
    if (!TableLoaded()) return 0;
    const std::string wanted = UpperCase(Trim(key));
    CurrentStudentRow = start;
    const int row = FindNext(field, wanted, match, start);
    if (row < frame_.Table.RowCount()) {
        ShowFind(row);
        CurrentStudentRow = row;
        Apply(RGO2.Get());
    }
    // A miss leaves CurrentStudentRow at start, which gives 0 here: from start 5, a match at row 9
    // returns 9, and no match returns 0 with the row still 5.
    return CurrentStudentRow > start ? CurrentStudentRow : 0;
}

int StudentLookup::FindNextByName(std::string_view key, int start) {
    return FindAndShowNext(start, 3, KeyMatch::Contains, key);
}

int StudentLookup::FindNextByCourse(std::string_view key, int start) {
    return FindAndShowNext(start, 4, KeyMatch::WholeTrimmed, key);
}

int StudentLookup::BatchFindCpf(std::string_view key, int operation) {
    // Cleared before the table check, so a failed look-up never leaves the previous student
    // current.
    CurrentStudentRow = 0;
    if (!TableLoaded()) return 0;
    const int row = FirstWithKey("41", 4, /*trimmed=*/false, key);
    if (row >= frame_.Table.RowCount()) return 0;
    CurrentStudentRow = row;
    Apply(operation);
    return CurrentStudentRow;
}

int StudentLookup::BatchFindRa(std::string_view key, int operation) {
    CurrentStudentRow = 0;
    if (!TableLoaded()) return 0;
    const int match = FirstWithKey("42", 2, /*trimmed=*/true, key);
    if (match >= frame_.Table.RowCount()) return 0;
    CurrentStudentRow = MainOfLink(match);
    if (CurrentStudentRow > 0) Apply(operation);
    return CurrentStudentRow;
}

void StudentLookup::SearchCpf() {
    // Needed here as well, because FindStudentByCpf returns before its own reset when no table is
    // loaded.
    CurrentStudentRow = 0;
    if (FindStudentByCpf(EditCpf.Get(), RGO2.Get(), true) == 0)
        frame_.ui.ShowMessage("Aluno CPF: " + EditCpf.Get() + " não foi encontrado!");
}

// ---------------------------------------------------------------- double-click search

int StudentLookup::PickKey(std::string_view selectedText) {
    // Removing the bars can bare blanks inside them, hence the second trim: " |529 | " becomes
    // "|529 |", then "529 ", then "529".
    SelectedKey = TrimCopy(RemoveAll(Trim(selectedText), '|'));
    frame_.ui.ProcessEvents();
    Timer1.Enabled.Set(true);
    return CharacterCount(SelectedKey);
}

}  // namespace quiralto::student
