/*
 * Applies corrections to whole teacher tables: declaring races, marking teachers as in exercise,
 * filling the monocular field, counting degrees and adding staff data to a result grid. Each
 * function walks the rows from 1, below the titles, and those working on the record table skip
 * rows that are not teachers. The two that use staff data collect the CPFs first, build one
 * StaffByCpf from them and then ask it by position in that list, so the order of the list must not
 * change in between.
 */
#include "teacher/staff_corrections.h"

#include "common/day_dates.h"
#include "common/form/row_edit.h"
#include "common/text_utils.h"
#include "teacher/teacher_records.h"

namespace quiralto::teacher {

bool RaceUndeclared(std::string_view code) {
    const int value = CodeOf(code);
    return value == 0 || value == 6;
}

std::vector<std::string> UndeclaredRaceLines(const StringGrid& table) {
    std::vector<std::string> lines;
    for (int r = 1; r < table.RowCount(); ++r)
        if (IsTeacherRow(table, r) && RaceUndeclared(table.Cell(FieldRace, r)))
            lines.push_back(table.CellText(FieldId, r) + ";  " + table.CellText(FieldCpf, r));
    return lines;
}

RaceFill FillRaceFromStaff(StringGrid& table, const StringGrid& staff) {
    RaceFill fill;
    std::vector<int> rows;
    std::vector<std::string> cpfs;
    for (int r = 1; r < table.RowCount(); ++r) {
        if (!IsTeacherRow(table, r) || !RaceUndeclared(table.Cell(FieldRace, r))) continue;
        // rows and cpfs grow together: entry i of both belongs to the same teacher, and i is also
        // the key for lookup.Race below.
        rows.push_back(r);
        cpfs.push_back(table.CellText(FieldCpf, r));
    }
    // Counted before the column check, so the caller learns how many races are undeclared even
    // when the staff data has no race column and nothing is changed.
    fill.undeclared = static_cast<int>(rows.size());
    const StaffColumns columns = MapStaffColumns(staff);
    fill.raceColumn = columns.raceTitled;
    if (!fill.raceColumn) return fill;
    const StaffByCpf lookup(staff, columns, cpfs, CurrentCalendarYear());
    GridUpdate update(table);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // "0" (would not declare) and "6" (no information) say more than nothing: only a
        // race the export states takes their place.
        const std::string race = lookup.Race(i);
        if (race.empty()) continue;
        const int r = rows[i];
        // The line is built before SetCell because it quotes the old code, for example "0 -> 3".
        fill.changed.push_back(table.CellText(FieldId, r) + ";  " + table.CellText(FieldCpf, r) + ";  " +
                               table.CellText(FieldRace, r) + " -> " + race);
        table.SetCell(FieldRace, r, race);
    }
    return fill;
}

int MarkInExercise(StringGrid& table) {
    int changed = 0;
    GridUpdate update(table);
    for (int r = 1; r < table.RowCount(); ++r) {
        if (!IsTeacherRow(table, r) || table.Cell(FieldSituation, r) == "1") continue;
        // One activity is enough, and the break keeps a teacher with several from being counted
        // more than once. The activity cells are trimmed before the comparison, while the
        // situation must be exactly "1" to be skipped.
        for (int field : {FieldTeachingOnSite, FieldTeachingDistance, FieldResearch, FieldExtension}) {
            if (Trim(table.Cell(field, r)) != "1") continue;
            table.SetCell(FieldSituation, r, "1");
            ++changed;
            break;
        }
    }
    return changed;
}

int FillMonocularField(StringGrid& table) {
    int changed = 0;
    GridUpdate update(table);
    for (int r = 1; r < table.RowCount(); ++r) {
        if (!IsTeacherRow(table, r) || Trim(table.Cell(FieldDisability, r)) != "1") continue;
        // Cells already "0" are passed over so that the count tells real changes; a second run
        // returns 0.
        if (table.Cell(FieldMonocular, r) == "0") continue;
        table.SetCell(FieldMonocular, r, "0");
        ++changed;
    }
    return changed;
}

DegreeCounts CountDegrees(const StringGrid& table) {
    DegreeCounts counts;
    for (int r = 1; r < table.RowCount(); ++r) {
        if (!IsTeacherRow(table, r)) continue;
        const std::string_view schooling = table.Cell(FieldSchooling, r);
        if (schooling == "5") ++counts.masters;
        if (schooling == "6") ++counts.doctors;
    }
    return counts;
}

int AddStaffData(StringGrid& result, const StringGrid& staff, int currentYear) {
    if (result.ColCount() < 6) result.SetColCount(6);
    result.SetCell(3, 0, "Dept");
    result.SetCell(4, 0, "Admissão");
    result.SetCell(5, 0, "Recisão");
    std::vector<std::string> cpfs;
    // Blank CPFs are collected too, so that key r - 1 stays in step with row r.
    for (int r = 1; r < result.RowCount(); ++r) cpfs.push_back(result.CellText(2, r));
    const StaffByCpf lookup(staff, MapStaffColumns(staff), cpfs, currentYear);
    int notFound = 0;
    GridUpdate update(result);
    for (int r = 1; r < result.RowCount(); ++r) {
        const StaffDates d = lookup.Dates(static_cast<std::size_t>(r - 1));
        RowEdit row(result, r);
        row.Set(4, d.admission);
        // A termination takes precedence; the leave text is shown only for a contract without one.
        row.Set(5, d.termination.empty() ? d.leave : d.termination);
        // The department decides whether a teacher counts as found: a staff record with dates but
        // an empty department is counted as not found, and the dates set just above are emptied
        // again.
        if (d.department.empty()) {
            ++notFound;
            row.Set(4, "");
            row.Set(5, "");
        }
        row.Set(3, d.department);
        row.Commit();
    }
    return notFound;
}

}  // namespace quiralto::teacher
