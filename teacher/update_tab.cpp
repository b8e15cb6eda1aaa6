/*
 * Runs the update tab's commands on the frame's table. The list commands pass the memo's lines to
 * UpdateActivity or LinkCourse, which work on the table, and put the returned list back in the
 * memo. Where rows may have moved, ShowChangedTable brings the counts, the selection and the
 * current link back in line.
 */
#include "teacher/update_tab.h"

#include "common/form/memo_tools.h"
#include "common/form/module_frame.h"
#include "common/text_utils.h"
#include "teacher/teacher_lookup.h"

namespace quiralto::teacher {

UpdateTab::UpdateTab(ModuleFrame& frame, TeacherLookup& lookup) : frame_(frame), lookup_(lookup) {
    MmCPF.SetLines({"Inserir lista de CPF dos docentes"});
}

void UpdateTab::UpdateFlags(Activity activity) {
    BusyCursor busy(frame_.ui);
    ActivityOutcome out = UpdateActivity(frame_.Table, MmCPF.Lines(), activity);
    MmCPF.SetLines(std::move(out.list));
    // Without a search the cursor keeps its place.
    if (out.searched) lookup_.cursor = {out.searchPos, out.searchHits};
    // The look-ups select each teacher they find: the last one stays on show.
    if (out.lastFound > 0) lookup_.ShowFind(out.lastFound);
}

void UpdateTab::BtCursoClick() {
    const std::string code = TrimCopy(EdCurso.Get());
    if (code.empty()) return;
    CourseLinkOutcome out;
    {
        // The inner block ends the busy cursor before the message boxes below.
        BusyCursor busy(frame_.ui);
        out = LinkCourse(frame_.Table, MmCPF.Lines(), code, rgTip.Get() == 1);
    }
    MmCPF.SetLines(std::move(out.list));
    if (out.marked > 0) {
        ShowChangedTable();
    }
    frame_.ui.SetClipboardText(out.notFound);
    if (!Trim(out.notFound).empty())
        frame_.ui.ShowMessage("Concluído, com docentes não encontrados: \r" + out.notFound);
    else
        frame_.ui.ShowMessage("Concluído!");
}

void UpdateTab::Button1Click() {
    StringGrid& table = frame_.Table;
    const int row = table.Row();
    // Only a link row may go: without its teacher row, a block's links would fall to the teacher
    // above.
    if (row < 1 || row >= table.RowCount() || !IsLinkRow(table, row)) return;
    const std::string question = "Excluir curso " + table.CellText(kLinkCourseField, row) + " do docente " +
                                 table.CellText(FieldName, lookup_.CurrentTeacherRow) + "?";
    if (frame_.ui.CenteredMessage(question, kAviso, Buttons::YesNo) != Answer::Yes) return;
    table.DeleteRow(row);
    ShowChangedTable();
}

void UpdateTab::ShowChangedTable() {
    frame_.UpdateCounts();
    StringGrid& table = frame_.Table;
    // If the last of rows 0 to 4 was deleted, the selection moves from 4 to 3.
    if (table.Row() >= table.RowCount()) table.SetRow(table.RowCount() - 1);
    lookup_.CurrentLinkRow = 0;
    if (table.Row() >= 1) frame_.SelectCell(table.Col(), table.Row());
}

}  // namespace quiralto::teacher
