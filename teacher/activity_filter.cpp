/*
 * Picks teachers out of the record table and writes such a list into a result grid. Both list
 * builders walk the table from row 1, pass over rows that IsTeacherRow rejects and copy name and
 * CPF into a list of their own. The grid is then filled from that list alone, in the order it is
 * given.
 */
#include "teacher/activity_filter.h"

#include <algorithm>

#include "common/text_utils.h"
#include "teacher/teacher_records.h"

namespace quiralto::teacher {

int IntOrZero(std::string_view text) { return IntOr(text, 0); }

bool FilterAccepts(int value, std::string_view boxText) {
    const auto wanted = ParseInt32(boxText);
    return !wanted || *wanted == value;
}

std::vector<ListedTeacher> FilterTeachers(const StringGrid& table, const ActivityFilter& filter) {
    std::vector<ListedTeacher> found;
    // The position of the chosen situation, counted from 1.
    const int situation = filter.inExercise ? 1 : 2;
    // Tests the boxes from first up to, but not including, last; box 5 reads field 35.
    const auto accepts = [&](int row, int first, int last) {
        for (int box = first; box < last; ++box) {
            // An empty flag cell reads as 0, so a box holding "0" accepts it and one holding "1"
            // does not.
            const int value = IntOrZero(table.Cell(kFirstFilterField + box, row));
            if (!FilterAccepts(value, filter.boxes[static_cast<std::size_t>(box)])) return false;
        }
        return true;
    };
    for (int r = 1; r < table.RowCount(); ++r) {
        if (!IsTeacherRow(table, r)) continue;
        bool listed;
        if (filter.inExercise) {
            listed = IntOrZero(table.Cell(FieldSituation, r)) == situation &&
                     (filter.ignoreTeaching || accepts(r, 0, kTeachingBoxes)) &&
                     (filter.ignoreProjects || accepts(r, kTeachingBoxes, kFilterBoxes));
        } else {
            // Compared as text: an empty situation is listed too.
            listed = table.Cell(FieldSituation, r) != "1";
        }
        if (listed) found.push_back({table.CellText(FieldName, r), table.CellText(FieldCpf, r)});
    }
    // Names that differ only in case keep their table order.
    std::stable_sort(found.begin(), found.end(), [](const ListedTeacher& a, const ListedTeacher& b) {
        return CompareIgnoreCase(a.name, b.name) < 0;
    });
    return found;
}

std::vector<ListedTeacher> TeachingWithoutLink(const StringGrid& table) {
    std::vector<ListedTeacher> found;
    for (int r = 1; r < table.RowCount(); ++r) {
        if (!IsTeacherRow(table, r)) continue;
        const bool teaches = Trim(table.Cell(FieldTeachingOnSite, r)) == "1" ||
                             Trim(table.Cell(FieldTeachingDistance, r)) == "1";
        // The bound is checked first, since a teacher in the last row has no row below to read.
        const bool linked = r + 1 < table.RowCount() && IsLinkRow(table, r + 1);
        if (teaches && !linked) found.push_back({table.CellText(FieldName, r), table.CellText(FieldCpf, r)});
    }
    return found;
}

void ShowListedTeachers(StringGrid& result, const std::vector<ListedTeacher>& teachers) {
    GridUpdate update(result);
    result.SetColCount(std::max(result.ColCount(), 3));
    result.SetFixedRows(1);
    // Drops the rows of an earlier list before the new ones are appended.
    result.SetRowCount(1);
    result.SetCell(0, 0, "Ord");
    result.SetCell(1, 0, "Nome");
    result.SetCell(2, 0, "CPF");
    int n = 0;
    for (const ListedTeacher& t : teachers) result.AppendRow({std::to_string(++n), t.name, t.cpf});
}

}  // namespace quiralto::teacher
