#include "teacher/cpc_indicators.h"

#include <algorithm>
#include <unordered_map>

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

// A teacher as the run lists it: the same line under every course of the teacher.
struct TeacherLine {
    std::string line;
    std::string key;  // text order without case, as the officer's locale sorts names: accents and case aside
    int schooling;
    int regime;
};

}  // namespace

std::vector<std::string> RunCpcIndicators(StringGrid& courses, const StringGrid& table, const StringGrid& staff,
                                          const CpcOptions& options) {
    std::vector<std::string> memo;
    courses.SetColCount(kCourseCounterColumns);
    if (courses.RowCount() < 2) return memo;

    // The teacher of each link: the nearest teacher record above the row.
    const std::vector<int> teacherAbove = MainRowOfEachRow(table, kTeacherType);

    // The teachers the run lists, in the order met, each with its line built once.
    // Rows are matched by their field 2 whatever their type: one walk over the table for every course.
    std::unordered_map<std::string, std::vector<int>> coursesOfCode;
    for (int s = 1; s < courses.RowCount(); ++s) coursesOfCode[TrimCopy(courses.Cell(0, s))].push_back(s);
    std::vector<int> lineOf(static_cast<std::size_t>(table.RowCount()), -1);
    std::vector<int> teachers;
    std::vector<std::vector<int>> linksOfCourse(static_cast<std::size_t>(courses.RowCount()));
    std::string code;
    for (int k = 2; k < table.RowCount(); ++k) {
        const int t = teacherAbove[static_cast<std::size_t>(k - 1)];
        if (t == 0) continue;
        code.assign(Trim(table.Cell(kLinkCourseField, k)));
        const auto found = coursesOfCode.find(code);
        if (found == coursesOfCode.end()) continue;
        int& line = lineOf[static_cast<std::size_t>(t)];
        if (line < 0) {
            line = static_cast<int>(teachers.size());
            teachers.push_back(t);
        }
        for (int s : found->second) linksOfCourse[static_cast<std::size_t>(s)].push_back(line);
    }
    std::vector<std::string> department(teachers.size());
    if (staff.RowCount() > 1 && !options.cpfAndName) {
        std::vector<std::string> names;
        for (int t : teachers) names.push_back(ShownAsUtf8(table.Cell(FieldName, t)));
        department = StaffDepartmentsByName(staff, MapStaffColumns(staff), names, options.currentYear);
    }
    std::vector<TeacherLine> lines;
    lines.reserve(teachers.size());
    for (std::size_t i = 0; i < teachers.size(); ++i) {
        const int t = teachers[i];
        TeacherLine l{{}, {}, CodeOf(table.Cell(FieldSchooling, t)), CodeOf(table.Cell(FieldRegime, t))};
        // The line joins the teacher file's text to the program's own and the staff export's:
        // each piece is read in its own encoding, so that a single-byte file shows right.
        const std::string name = "         " + ShownAsUtf8(table.Cell(FieldName, t));
        l.line = options.cpfAndName ? ShownAsUtf8(table.Cell(FieldCpf, t)) + name
                                    : name + std::string(SchoolingPart(l.schooling)) +
                                          std::string(RegimePart(l.regime)) + "\t" + department[i];
        l.key = UpperCase(RemoveAccents(l.line));
        lines.push_back(std::move(l));
    }
    // Every line's place in the sorted order, found once: the courses sort by it.
    std::vector<int> rank(lines.size());
    {
        std::vector<int> order(lines.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return lines[static_cast<std::size_t>(a)].key < lines[static_cast<std::size_t>(b)].key;
        });
        // Equal lines share their rank, so a course keeps them in table order.
        for (std::size_t i = 0; i < order.size(); ++i) {
            const bool same = i > 0 && lines[static_cast<std::size_t>(order[i])].key ==
                                           lines[static_cast<std::size_t>(order[i - 1])].key;
            rank[static_cast<std::size_t>(order[i])] =
                same ? rank[static_cast<std::size_t>(order[i - 1])] : static_cast<int>(i);
        }
    }

    GridUpdate update(courses);
    const char* titles[] = {"#Docentes", "#Mestres", "#Doutores", "%Regime"};
    for (int c = 5; c < kCourseCounterColumns; ++c) courses.SetCell(c, 0, titles[c - 5]);
    const auto percent = [&](int part, int whole) {
        return FormatPercent(100.0 * part / whole, options.decimalSeparator);
    };
    for (int s = 1; s < courses.RowCount(); ++s) {
        const std::string code = TrimCopy(courses.Cell(0, s));
        memo.push_back("(" + ShownAsUtf8(code) + ") " + ShownAsUtf8(Trim(courses.Cell(3, s))) + "\t" +
                       ShownAsUtf8(Trim(courses.Cell(4, s))));
        // A teacher linked twice to the course is listed and counted twice.
        std::vector<int>& listed = linksOfCourse[static_cast<std::size_t>(s)];
        const int count = static_cast<int>(listed.size());
        int masters = 0, doctors = 0, regime = 0;
        for (int i : listed) {
            const TeacherLine& l = lines[static_cast<std::size_t>(i)];
            masters += l.schooling == 5;
            doctors += l.schooling == 6;
            regime += l.regime < kRegimeCounted;
        }
        courses.SetCell(5, s, std::to_string(count));
        courses.SetCell(6, s, std::to_string(masters));
        courses.SetCell(7, s, std::to_string(doctors));
        // A course without teachers has no regime share: the column never keeps what a list opened
        // before held there (an e-MEC list's CPC year) nor an earlier run's share.
        courses.SetCell(8, s, count > 0 ? percent(regime, count) : std::string());

        std::stable_sort(listed.begin(), listed.end(), [&](int a, int b) {
            return rank[static_cast<std::size_t>(a)] < rank[static_cast<std::size_t>(b)];
        });
        for (int i : listed) memo.push_back(lines[static_cast<std::size_t>(i)].line);
        if (count > 0 && !options.cpfAndName) {
            memo.emplace_back("Componentes utilizados pelo INEP no cálculo do CPC do Curso");
            memo.push_back("Total Docentes: " + std::to_string(count) + "\t \"Mestres: " + percent(masters, count) +
                           "\"\t \"Doutores: " + percent(doctors, count) +
                           "\"\t \"PR (Regime): " + percent(regime, count) + "\"");
        }
        memo.emplace_back();
    }
    return memo;
}

}  // namespace quiralto::teacher
