/*
 * Builds bar-separated laboratory records and loads them into the form under test through
 * temporary files, each load followed by the preparation the form's grids need: codes filled in
 * the laboratory table, the course list prepared.
 */
#include "tests/laboratory/lab_fixture.h"

#include "common/grid_text.h"
#include "common/migration_table.h"

namespace quiralto::laboratory::testing {

std::string Lab(const std::string& name, const std::string& cep, const std::string& town) {
    std::vector<std::string> f(20);
    f[0] = "11";
    f[1] = name;
    f[2] = "0";
    f[11] = cep;
    f[17] = town;
    std::string line;
    // The bar goes before each field but the first, so 20 fields give 19 bars and none trails.
    for (std::size_t i = 0; i < f.size(); ++i) line += (i ? "|" : "") + f[i];
    return line;
}

std::string Link(const std::string& code) { return "12|" + code; }

std::string LabFile(const std::vector<std::string>& records) {
    std::string text = "10|1234\r\n";
    for (const auto& r : records) text += r + "\r\n";
    return text;
}

void LabFixture::LoadTable(const std::vector<std::string>& records) {
    FormFixture::LoadTable(LabFile(records), "labs.txt");
    FillLaboratoryCodes(sgLab);
}

void LabFixture::LoadCourses(const std::string& csv) {
    LoadCsvIntoGrid(sgCursosEmec, home.Write("Cursos_eMEC/cursos.csv", csv));
    PrepareEmecCourseList(sgCursosEmec);
}

}  // namespace quiralto::laboratory::testing
