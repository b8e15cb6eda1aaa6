#include "teacher/batch_search_tab.h"

#include <unordered_map>

#include "common/form/memo_tools.h"
#include "common/form/module_frame.h"
#include "common/form/substring_keys.h"
#include "common/text_utils.h"
#include "teacher/teacher_lookup.h"
#include "teacher/teacher_search.h"

namespace quiralto::teacher {

namespace {

// Per line of a list, the rows whose field holds its key, in table order;
// one multi-key scan of the table for the whole list.
class ListIndex {
public:
    ListIndex(const StringGrid& table, int field, const std::vector<std::string>& keys) {
        std::unordered_map<std::string, int> ids;
        std::vector<std::string> distinct;
        for (const std::string& key : keys) {
            const auto [it, added] = ids.try_emplace(key, static_cast<int>(distinct.size()));
            if (added) distinct.push_back(key);
            keyOfLine_.push_back(it->second);
        }
        rows_ =
            RowsContainingEach(table, field, 1, distinct,
                               SearchMatch(field) == KeyMatch::ContainsFolded ? CellForm::Folded : CellForm::AsWritten);
        next_.assign(distinct.size(), 0);
    }

    // The first row of the line's key the finder has not extracted; 0 when none.
    int FirstRow(std::size_t line, const BlockFinder& finder) {
        const auto key = static_cast<std::size_t>(keyOfLine_[line]);
        const std::vector<int>& rows = rows_[key];
        std::size_t& next = next_[key];
        // Rows are only ever extracted: one skipped stays skipped.
        while (next < rows.size() && finder.Extracted(rows[next])) ++next;
        return next < rows.size() ? rows[next] : 0;
    }

private:
    std::vector<int> keyOfLine_;
    std::vector<std::vector<int>> rows_;
    std::vector<std::size_t> next_;
};

}  // namespace

BatchSearchTab::BatchSearchTab(ModuleFrame& frame, TeacherLookup& lookup) : frame_(frame), lookup_(lookup) {
    // Its "- Ok" marks come and go with the extraction they report.
    frame.History.FollowList(MmCPF2);
}

bool BatchSearchTab::StartFoundMemo() {
    // Extracted teachers may live only in the memo until it is saved.
    if (!frame_.SettleFoundRecords()) return false;
    frame_.FoundMemo.Clear();
    return true;
}

void BatchSearchTab::Conclude(int found) {
    if (found == 0) return;
    frame_.Table.SetRow(1);
    frame_.SelectCell(frame_.Table.Col(), 1);
    frame_.ui.ShowMessage("Concluído! Veja na outra abra.");
    frame_.PageIndex.Set(TabBusca);
}

void BatchSearchTab::BtPesquisarCPF2Click() {
    if (cbExluir.Get() &&
        frame_.ui.CenteredMessage("Deseja excluir os docentes localizados do arquivo de migração?", kAviso,
                                  Buttons::YesNo) != Answer::Yes)
        cbExluir.Set(false);
    const bool remove = cbExluir.Get();
    const int found = SearchList(FieldCpf, [](std::string_view line) { return BatchCpfKey(line); },
                                 [&](int row) {
                                     if (remove) lookup_.ExtractBlock(row);
                                     else lookup_.CopyBlock(row, frame_.FoundMemo);
                                 });
    frame_.UpdateCounts();
    Conclude(found);
}

void BatchSearchTab::BtPesquisarNome2Click() {
    Conclude(SearchList(FieldName, [](std::string_view line) { return BatchNameKey(line); },
                        [&](int row) { lookup_.CopyBlock(row, frame_.FoundMemo); }));
}

int BatchSearchTab::SearchList(int field, const std::function<std::string(std::string_view)>& keyOf,
                               const std::function<void(int)>& take) {
    if (!StartFoundMemo()) return 0;
    const StringGrid& table = frame_.Table;
    if (table.RowCount() < 2) return 0;
    std::vector<std::string> lines = MmCPF2.Lines();
    std::vector<std::string> keys;
    for (const std::string& line : lines) keys.push_back(NormalizeSearchText(keyOf(line), field));
    BusyCursor busy(frame_.ui);
    ListIndex index(table, field, keys);
    SearchCursor& cursor = lookup_.cursor;
    int found = 0;
    bool lastFound = false;
    {
        BlockFinder::Run run(lookup_);
        // The cursor's row is kept in the numbering the table has once the run removed its blocks.
        lookup_.Follow(&cursor.SearchPos);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Each line a look-up from the top, as FindNext after a reset.
            cursor = {};
            lastFound = false;
            if (lookup_.LastTableRow() == 0 || table.Cell(1, lookup_.RowAt(1)).empty()) continue;
            const int row = index.FirstRow(i, lookup_);
            if (row == 0) {
                cursor.SearchPos = lookup_.LastRow();
                continue;
            }
            cursor.SearchPos = row;
            cursor.SearchHits = 1;
            lastFound = true;
            take(row);
            ++found;
            lines[i] += " - Ok";
        }
        lookup_.Follow(nullptr);
    }
    lookup_.FoundRow = lastFound ? cursor.SearchPos : 0;
    MmCPF2.SetLines(std::move(lines));
    return found;
}

}  // namespace quiralto::teacher
