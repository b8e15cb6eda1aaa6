#include "teacher/cpc_indicators.h"

#include <algorithm>
#include <unordered_map>

#include "common/form/grid_index.h"
#include "common/form/record_blocks.h"
#include "common/text_utils.h"
#include "teacher/staff_data.h"
#include "teacher/teacher_records.h"

namespace quiralto::teacher {

namespace {

constexpr int kRegimeCounted = 4;  // regimes below "4-Horista" count for the regime component

std::string_view SchoolingPart(int code) {
    switch (code) {
        case 1: return "\tSem nível superior";
        case 3: return "\tSem pós graduação";
        case 4: return "\tEspecialização";
        case 5: return "\tMestrado";
        case 6: return "\tDoutorado";
        default: return " DESCONHECIDO";
    }
}

std::string_view RegimePart(int code) {
    switch (code) {
        case 1: return "\tTIDE";
        case 2: return "\tT40";
        case 3: return "\tTempo Parcial";
        case 4: return "\tHorista";
        default: return "";
    }
}

// Text order without case, as the officer's locale sorts names: accents and case aside.
bool LineBefore(const std::pair<std::string, std::string>& a, const std::pair<std::string, std::string>& b) {
    return a.first < b.first;
}

}  // namespace

std::vector<std::string> RunCpcIndicators(StringGrid& courses, const StringGrid& table, const StringGrid& staff,
                                          const CpcOptions& options) {
    std::vector<std::string> memo;
    courses.SetColCount(kCourseCounterColumns);
    if (courses.RowCount() < 2) return memo;

    // The teacher of each link: the nearest teacher record above the row.
    const std::vector<int> teacherAbove = MainRowOfEachRow(table, kTeacherType);
    const ColumnIndex byCourse(table, kLinkCourseField, 1, /*trimmed=*/true);

    // The departments of every teacher the run will list, looked up once.
    std::unordered_map<int, std::string> department;  // by teacher row
    if (staff.RowCount() > 1 && !options.cpfAndName) {
        std::vector<int> teachers;
        for (int s = 1; s < courses.RowCount(); ++s)
            for (int k : byCourse.Rows(Trim(courses.Cell(0, s))))
                if (k > 1 && teacherAbove[static_cast<std::size_t>(k - 1)] > 0)
                    teachers.push_back(teacherAbove[static_cast<std::size_t>(k - 1)]);
        std::sort(teachers.begin(), teachers.end());
        teachers.erase(std::unique(teachers.begin(), teachers.end()), teachers.end());
        std::vector<std::string> names;
        for (int t : teachers) names.push_back(table.CellText(FieldName, t));
        const std::vector<std::string> found =
            StaffDepartmentsByName(staff, MapStaffColumns(staff), names, options.currentYear);
        for (std::size_t i = 0; i < teachers.size(); ++i) department[teachers[i]] = found[i];
    }

    GridUpdate update(courses);
    const char* titles[] = {"#Docentes", "#Mestres", "#Doutores", "%Regime"};
    for (int c = 5; c < kCourseCounterColumns; ++c) courses.SetCell(c, 0, titles[c - 5]);
    const auto percent = [&](int part, int whole) {
        return FormatPercent(100.0 * part / whole, options.decimalSeparator);
    };
    for (int s = 1; s < courses.RowCount(); ++s) {
        int teachers = 0, masters = 0, doctors = 0, regime = 0;
        const std::string code = TrimCopy(courses.Cell(0, s));
        memo.push_back("(" + code + ") " + TrimCopy(courses.Cell(3, s)) + "\t" + TrimCopy(courses.Cell(4, s)));

        std::vector<std::pair<std::string, std::string>> lines;  // sort key, line
        for (int k : byCourse.Rows(code)) {
            const int t = k > 1 ? teacherAbove[static_cast<std::size_t>(k - 1)] : 0;
            if (t == 0) continue;
            ++teachers;
            const int schooling = CodeOf(table.Cell(FieldSchooling, t));
            if (schooling == 5) ++masters;
            if (schooling == 6) ++doctors;
            const int regimeCode = CodeOf(table.Cell(FieldRegime, t));
            if (regimeCode < kRegimeCounted) ++regime;
            const std::string name = "         " + table.CellText(FieldName, t);
            std::string line = options.cpfAndName
                                   ? table.CellText(FieldCpf, t) + name
                                   : name + std::string(SchoolingPart(schooling)) + std::string(RegimePart(regimeCode)) +
                                         "\t" + department[t];
            lines.emplace_back(UpperCase(RemoveAccents(line)), std::move(line));
        }

        courses.SetCell(5, s, std::to_string(teachers));
        courses.SetCell(6, s, std::to_string(masters));
        courses.SetCell(7, s, std::to_string(doctors));
        if (teachers > 0) courses.SetCell(8, s, percent(regime, teachers));

        std::stable_sort(lines.begin(), lines.end(), LineBefore);
        for (auto& [key, line] : lines) memo.push_back(std::move(line));
        if (teachers > 0 && !options.cpfAndName) {
            memo.emplace_back("Componentes utilizados pelo INEP no cálculo do CPC do Curso");
            memo.push_back("Total Docentes: " + std::to_string(teachers) + "\t \"Mestres: " + percent(masters, teachers) +
                           "\"\t \"Doutores: " + percent(doctors, teachers) + "\"\t \"PR (Regime): " +
                           percent(regime, teachers) + "\"");
        }
        memo.emplace_back();
    }
    return memo;
}

}  // namespace quiralto::teacher
