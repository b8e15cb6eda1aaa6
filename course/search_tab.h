// The tab "Busca": the search of a course by its e-MEC code, one hit a
// click, the found course copied or taken out of the table into the
// found-records memo, and the memo's own tools.
#pragma once

#include <string>

#include "common/form/block_finder.h"
#include "common/form/module_frame.h"
#include "common/memo_model.h"
#include "common/observable.h"
#include "course/course_lookup.h"

namespace quiralto::course {

class SearchTab {
public:
    SearchTab(ModuleFrame& frame, BlockFinder& finder, CourseLookup& lookup);
    SearchTab(const SearchTab&) = delete;
    SearchTab& operator=(const SearchTab&) = delete;

    TextProperty EditNome;  // the code, or a part of it
    // The frame's found-records memo ("Dados Extraidos") and the label over it.
    MemoModel& MmErros;
    TextProperty& lbErros;

    int FoundRow = 0;  // the row the last search found; 0 = none
    SearchCursor Cursor;
    int& SearchPos = Cursor.SearchPos;
    int& SearchHits = Cursor.SearchHits;

    void BtPesquisarCodigoClick();
    void EditNomeEditingDone();
    void CopiarAlunoClick();
    void ExtrairAlunoClick();
    void BrCorrigirMemoClick();
    void BtSalvarErrosClick() { SaveMemo(); }
    void BtClipboardErrosClick();
    // The save dialog in MigrationFolder and the memo written: true when written (the memo is saved then).
    bool SaveMemo();
    // The table was replaced, emptied or reordered: no row found stays meaningful.
    void Forget();

private:
    // The found course's line into the memo, after the header line when the memo has none.
    void AppendFoundRecord();

    ModuleFrame& frame_;
    BlockFinder& finder_;
    CourseLookup& lookup_;
};

}  // namespace quiralto::course
