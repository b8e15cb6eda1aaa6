#include "teacher/activity_update.h"

#include <algorithm>

#include "common/cpf.h"
#include "common/form/row_edit.h"
#include "common/form/substring_keys.h"
#include "common/text_utils.h"
#include "teacher/teacher_records.h"
#include "teacher/teacher_search.h"

namespace quiralto::teacher {

namespace {

constexpr std::size_t kCpfLength = 11;

int TargetField(Activity activity) {
    switch (activity) {
        case Activity::Research: return FieldResearch;
        case Activity::Extension: return FieldExtension;
        case Activity::Grant: return FieldResearchGrant;
    }
    return FieldResearch;
}

}  // namespace

ActivityOutcome UpdateActivity(StringGrid& table, std::vector<std::string> list, Activity activity) {
    ActivityOutcome out;
    out.list = std::move(list);
    // The keys of the lines that hold a CPF; the others are skipped.
    std::vector<std::string> keys(out.list.size());
    for (std::size_t i = 0; i < out.list.size(); ++i) {
        // A character pasted in front of the digits goes; a CPF's dots and dash too.
        std::string key(FullTrim(out.list[i]));
        if (key.size() > kCpfLength && CpfListKey(key) == key) key.erase(0, 1);
        key = CpfListKey(key);
        if (IsInt64(key)) keys[i] = NormalizeSearchText(key, FieldCpf);
    }
    const std::vector<int> firstRow = FirstRowContainingEach(table, FieldCpf, 1, keys);
    const bool searchable = table.RowCount() > 1 && !table.Cell(1, 1).empty();
    const int target = TargetField(activity);
    if (table.ColCount() <= FieldResearchGrant) table.SetColCount(FieldResearchGrant + 1);
    GridUpdate update(table);
    for (std::size_t i = 0; i < out.list.size(); ++i) {
        if (keys[i].empty()) continue;
        // As FindNext from the top would leave the search.
        out.searched = true;
        out.searchPos = 0;
        out.searchHits = 0;
        if (!searchable) continue;
        const int row = firstRow[i];
        if (row < 0) {
            out.searchPos = table.RowCount() - 1;
            continue;
        }
        out.searchPos = row;
        out.searchHits = 1;
        out.lastFound = row;
        if (table.Cell(FieldInExercise, row) != "1" || !Contains(table.Cell(FieldCpf, row), keys[i])) continue;
        RowEdit edit(table, row);
        edit.Set(target, "1");
        // A research grant implies a research project; research alone declares no grant.
        if (activity == Activity::Grant) edit.Set(FieldResearch, "1");
        if (activity == Activity::Research && edit.Get(FieldResearchGrant) != "1") edit.Set(FieldResearchGrant, "0");
        edit.Commit();
        ++out.updated;
        out.list[i] += " - Ok";
    }
    return out;
}

CourseLinkOutcome LinkCourse(StringGrid& table, std::vector<std::string> list, std::string_view courseCode,
                             bool byName) {
    CourseLinkOutcome out;
    out.list = std::move(list);
    const int column = byName ? FieldName : FieldCpf;
    std::vector<std::string> keys;
    keys.reserve(out.list.size());
    for (const std::string& line : out.list)
        keys.push_back(byName ? FoldAccentsAndCase(Trim(line)) : CpfListKey(Trim(line)));
    // New link records hold empty names and CPFs: they never match a key, so
    // every look-up may be made on the table as it was, and the records go in at the end.
    const std::vector<int> lastRow =
        LastRowContainingEach(table, column, 1, keys, byName ? CellForm::Folded : CellForm::AsWritten);
    std::vector<char> newLink(static_cast<std::size_t>(table.RowCount()), 0);
    if (table.ColCount() <= FieldTeachingOnSite) table.SetColCount(FieldTeachingOnSite + 1);
    GridUpdate update(table);
    for (std::size_t i = 0; i < out.list.size(); ++i) {
        const int row = lastRow[i];
        if (row < 0) {
            out.notFound += keys[i] + "\r";
            continue;
        }
        out.list[i] = keys[i] + "  - OK";
        ++out.marked;
        bool linked = newLink[static_cast<std::size_t>(row)] != 0;
        for (int r = row + 1; !linked && r < table.RowCount() && IsLinkRow(table, r); ++r)
            linked = Trim(table.Cell(kLinkCourseField, r)) == courseCode;
        if (!linked) {
            newLink[static_cast<std::size_t>(row)] = 1;
            ++out.linked;
        }
        table.SetCell(FieldTeachingOnSite, row, "1");
    }
    if (out.linked == 0) return out;
    // Each new record right below its teacher, above the links it had.
    const int oldRows = table.RowCount();
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(oldRows + out.linked));
    int added = oldRows;
    for (int r = 1; r < oldRows; ++r) {
        order.push_back(r);
        if (newLink[static_cast<std::size_t>(r)]) {
            table.AppendRow({std::string_view{}, kLinkType, courseCode});
            order.push_back(added++);
        }
    }
    table.ReorderRows(1, order);
    return out;
}

}  // namespace quiralto::teacher
