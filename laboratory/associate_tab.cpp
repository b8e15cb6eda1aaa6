#include "laboratory/associate_tab.h"

#include <unordered_map>

#include "common/emec_course_list.h"
#include "common/text_utils.h"
#include "laboratory/lab_records.h"

namespace quiralto::laboratory {

namespace {

// The first laboratory of each name, and the row that ends its block (one
// past its last row: the next laboratory or the end of the table).
struct LabBlock {
    int first;
    int end;
};

std::unordered_map<std::string_view, LabBlock> LabsByName(const StringGrid& table) {
    std::unordered_map<std::string_view, LabBlock> labs;
    LabBlock* open = nullptr;
    for (int r = 1; r < table.RowCount(); ++r) {
        if (!table.CellIs(1, r, kLabType)) continue;
        if (open) open->end = r;
        const auto [it, inserted] = labs.try_emplace(table.Cell(kFieldName, r), LabBlock{r, table.RowCount()});
        open = inserted ? &it->second : nullptr;
    }
    return labs;
}

}  // namespace

AssociateTab::AssociateTab(ModuleFrame& frame) : frame_(frame) { MmLabs1.SetLines({"Nomes aqui."}); }

void AssociateTab::BtAssociarLabsClick() {
    const StringGrid& table = frame_.Table;
    MmLabs2.SetLines({frame_.HeaderLine()});
    if (table.RowCount() <= 1) return;
    const std::string code = TrimCopy(EditCurso4.Get());
    // A course-list row without a code would "find" an empty code.
    if (code.empty() || FindEmecRow(frame_.EmecCourses, code) < 0) {
        frame_.ui.CenteredMessage("Curso inexistente!", "Erro", Buttons::Ok);
        return;
    }
    const auto labs = LabsByName(table);
    std::vector<std::string> lines;
    for (const std::string& line : MmLabs1.Lines()) {
        const std::string_view name = FullTrim(line);
        if (name.empty()) continue;
        const auto lab = labs.find(name);
        if (lab == labs.end()) {
            frame_.ui.CenteredMessage("Laboratório não encontrado: " + std::string(name), "Erro", Buttons::Ok);
            continue;
        }
        bool linked = false;
        for (int r = lab->second.first; r < lab->second.end; ++r) {
            lines.push_back(LabRecordLine(table, r));
            linked = linked || IsLinkTo(table, r, code);
        }
        if (!linked) lines.push_back("12|" + code);
    }
    MmLabs2.AppendLines(lines);
    frame_.ui.ShowMessage("Concluído!");
}

}  // namespace quiralto::laboratory
