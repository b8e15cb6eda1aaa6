/*
 * Runs the step-by-step searches over the frame's table and passes the memo's commands on to the
 * frame. The position and the hit count live in the lookup's cursor, which all three searches
 * share, so a press continues from where the cursor stands whichever box was used before. Each
 * search calls FindNext, reports a miss through NotFound and ends with EndOfTable.
 */
#include "teacher/search_tab.h"

#include "common/form/module_frame.h"
#include "common/text_utils.h"
#include "teacher/teacher_lookup.h"
#include "teacher/teacher_search.h"

namespace quiralto::teacher {

namespace {

constexpr std::size_t kCpfLength = 11;

}  // namespace

SearchTab::SearchTab(ModuleFrame& frame, TeacherLookup& lookup)
    : MmErros(frame.FoundMemo), lbErros(frame.FoundLabel), frame_(frame), lookup_(lookup) {}

// Row 0 holds the titles, so the first two records are rows 1 and 2. A table whose first teacher
// is not followed by a link counts as not loaded.
bool SearchTab::TeacherFileLoaded() const {
    return IsTeacherRow(frame_.Table, 1) && IsLinkRow(frame_.Table, 2);
}

// The last row is RowCount() - 1: with 11 rows, position 9 leaves everything as it is, while 10
// rewinds to 0 and clears the box.
bool SearchTab::EndOfTable(TextProperty& box) {
    if (lookup_.cursor.SearchPos < frame_.Table.RowCount() - 1) return false;
    lookup_.cursor.SearchPos = 0;
    box.Set("");
    return true;
}

// Zeroing the hits on a silent miss means that a second miss in a row does show the message.
void SearchTab::NotFound(const std::string& message) {
    if (lookup_.cursor.SearchHits != 0) lookup_.cursor.SearchHits = 0;
    else frame_.ui.ShowMessage(message);
}

// ---------------------------------------------------------------- searches

void SearchTab::BtPesquisarCPFClick() {
    // One press removes one leading character, not all the excess: the 12 characters
    // "012345678901" become "12345678901".
    if (CharacterCount(EditCpf.Get()) > kCpfLength) EditCpf.Set(WithoutFirstCharacter(EditCpf.Get()));
    const std::string cpf = EditCpf.Get();
    if (!Trim(cpf).empty() && lookup_.FindNext(cpf, FieldCpf) == 0)
        NotFound("Docente CPF: " + cpf + " não foi encontrado!");
    EndOfTable(EditCpf);
}

void SearchTab::BtPesquisarNomeClick() {
    EditNome.Set(UpperCase(EditNome.Get()));
    const std::string name = EditNome.Get();
    if (Trim(name).empty()) return;
    if (lookup_.FindNext(name, FieldName) == 0) NotFound("Docente Nome: " + name + " não foi encontrado!");
    // This test must come before EndOfTable, which sets SearchPos back to 0 at the last row and
    // would hide that the end was reached.
    if (lookup_.cursor.SearchPos >= frame_.Table.RowCount() - 1) frame_.ui.ShowMessage("Busca Encerrada!");
    EndOfTable(EditNome);
}

void SearchTab::BtPesquisarCursoClick() {
    const std::string course = EditCurso.Get();
    const std::string key = TrimCopy(course);
    if (key.empty()) return;
    // Field 2 is the course of a link, and the teacher's own number in a teacher record.
    if (lookup_.FindNext(key, kLinkCourseField) == 0) NotFound("Curso: " + course + " não foi encontrado!");
    EndOfTable(EditCurso);
}

void SearchTab::EditCpfEditingDone() {
    if (!TeacherFileLoaded()) return;
    if (!Trim(EditCpf.Get()).empty()) lookup_.FindTeacherByCpf(EditCpf.Get());
    lookup_.ResetSearch();
}

// Leaving the box starts a fresh search: the cursor is reset first, so the name is not looked for
// from where an earlier search stopped.
void SearchTab::EditNomeEditingDone() {
    if (!TeacherFileLoaded() || Trim(EditNome.Get()).empty()) return;
    lookup_.ResetSearch();
    BtPesquisarNomeClick();
}

// ---------------------------------------------------------------- the found-records memo

void SearchTab::BtSalvarErrosClick() {
    // Nothing new since the last save: nothing to write.
    if (frame_.FoundMemoSaved()) return;
    frame_.SaveFoundRecords();
}

void SearchTab::BtAbrirPastaErrosClick() {
    if (const auto folder = frame_.ui.SelectFolder(frame_.ErrorsFolder)) frame_.ErrorsFolder = *folder;
}

void SearchTab::BrCorrigirMemoClick() { frame_.RepairFoundMemo(); }

void SearchTab::BtClipboardErrosClick() { frame_.PasteFoundRecords(); }

}  // namespace quiralto::teacher
