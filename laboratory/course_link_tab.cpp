#include "laboratory/course_link_tab.h"

#include <algorithm>

#include "common/text_utils.h"
#include "laboratory/lab_records.h"

namespace quiralto::laboratory {

namespace {

// A laboratory's line in a secondary file.
bool IsLabLine(std::string_view line) { return Contains(line, "11|"); }

}  // namespace

CourseLinkTab::CourseLinkTab(ModuleFrame& frame) : frame_(frame) {}

void CourseLinkTab::BtPesquisarNomeCursoClick() {
    if (!MmMigracao.Contains("10|")) MmMigracao.Append(frame_.HeaderLine());
    const std::string code = TrimCopy(EditCurso.Get());
    if (code.empty()) return;

    // For each link to the course: its laboratory and the links after it up
    // to this one; a second link of the same laboratory brings only the
    // links between the two.
    StringGrid& table = frame_.Table;
    std::vector<std::string> lines;
    // Zero means nothing was copied, since table records start at row 1; the cursor then stays
    // where it is.
    int copiedFrom = 0;
    int nextFrom = 1;
    for (const LabLink& link : LinksWithTheirLabs(table)) {
        if (!IsLinkTo(table, link.row, code)) continue;
        // No row is copied twice in one search. With a laboratory at row 5 and links to the course
        // at rows 7 and 9, the first pass copies 5 to 7 and the second, starting at max(5, 8),
        // copies 8 and 9.
        const int from = std::max(link.labRow, nextFrom);
        for (int r = from; r <= link.row; ++r) lines.push_back(LabRecordLine(table, r));
        copiedFrom = from;
        nextFrom = link.row + 1;
    }
    MmMigracao.AppendLines(lines);
    if (copiedFrom > 0) table.SetRow(copiedFrom);

    std::vector<std::string> kept = MmMigracao.Lines();
    std::erase_if(kept, [](const std::string& line) { return Trim(line).empty(); });
    if (kept.size() != MmMigracao.Lines().size()) MmMigracao.SetLines(std::move(kept));

    // The empty test must come first, because begin() + 1 is invalid on an empty memo. The count
    // covers laboratories left by earlier searches too.
    const auto& memo = MmMigracao.Lines();
    const auto labs = memo.empty() ? 0 : std::count_if(memo.begin() + 1, memo.end(), IsLabLine);
    frame_.ui.ShowMessage("Busca Encerrada! Número de Laboratórios: " + std::to_string(labs));
}

void CourseLinkTab::BtIncluirCursoClick() {
    const std::string code = TrimCopy(EditCurso2.Get());
    int count = 0;
    if (!code.empty() && MmMigracao.LineCount() > 1) {
        const auto& lines = MmMigracao.Lines();
        std::vector<std::string> linked(lines.begin(), lines.begin() + 1);
        // The loop has no step of its own: each path moves i on, by one line or by a laboratory's
        // whole block.
        for (std::size_t i = 1; i < lines.size();) {
            if (!IsLabLine(lines[i])) {
                linked.push_back(lines[i++]);
                continue;
            }
            // The laboratory's lines: up to the next laboratory or the end.
            std::size_t end = i + 1;
            while (end < lines.size() && !IsLabLine(lines[end])) ++end;
            const bool hasLink = std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                             lines.begin() + static_cast<std::ptrdiff_t>(end),
                                             [&code](const std::string& line) { return LineIsLinkTo(line, code); });
            linked.push_back(lines[i]);
            if (!hasLink) {
                // The new link goes right under the laboratory, ahead of its older links: for
                // course 7, "11|A", "12|5" becomes "11|A", "12|7", "12|5".
                linked.push_back("12|" + code);
                ++count;
            }
            linked.insert(linked.end(), lines.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                          lines.begin() + static_cast<std::ptrdiff_t>(end));
            i = end;
        }
        if (count > 0) MmMigracao.SetLines(std::move(linked));
    }
    if (count == 0) frame_.ui.ShowMessage("Não foi encontrado laboratório para a incluir o curso!");
    else frame_.ui.ShowMessage("Foi incluído em " + std::to_string(count) + " laboratórios!");
}

void CourseLinkTab::BtExcluirCursoClick() {
    const std::string code = TrimCopy(EditCurso3.Get());
    int count = 0;
    if (!code.empty() && MmMigracao.LineCount() > 1) {
        // The first line is the header and stays.
        std::vector<std::string> kept = MmMigracao.Lines();
        const auto removed = std::remove_if(kept.begin() + 1, kept.end(),
                                            [&code](const std::string& line) { return LineIsLinkTo(line, code); });
        // Counted before the erase, while the leftover tail between removed and end() still
        // exists.
        count = static_cast<int>(kept.end() - removed);
        kept.erase(removed, kept.end());
        if (count > 0) MmMigracao.SetLines(std::move(kept));
    }
    if (count == 0) frame_.ui.ShowMessage("Curso não encontrado!");
    else frame_.ui.ShowMessage("Excluídos " + std::to_string(count) + " registros!");
    EditCurso3.Set("");
}

}  // namespace quiralto::laboratory
