/*
 * Loads a CSV course list into a grid and finds its courses by scanning the code column. Row 0
 * holds the titles, so the look-ups start at row 1.
 */
#include "common/emec_course_list.h"

#include "common/file_io.h"
#include "common/grid_text.h"
#include "common/text_utils.h"

namespace quiralto {

void LoadEmecCourseList(StringGrid& courses, const std::string& path) {
    StringGrid loaded;
    LoadCsvIntoGrid(loaded, path, ',', /*titleRow=*/true);
    // Without accents and in capitals, a first title such as "Código do Curso" becomes "CODIGO DO
    // CURSO" and passes the prefix test.
    const std::string title = AsciiUpperCase(RemoveAccents(Trim(loaded.Cell(0, 0))));
    if (title.rfind("CODIGO", 0) != 0)
        throw FileError("O arquivo " + path +
                        " não é uma lista de cursos do e-MEC: a primeira linha deve trazer os títulos das colunas, "
                        "começando por \"Código\".");
    if (loaded.RowCount() < 2) throw FileError("O arquivo " + path + " não tem nenhum curso do e-MEC.");
    loaded.SetColWidthsLike(courses);
    // Swapped in only after both checks, so a throw leaves the caller's grid as it was.
    courses.SwapContents(loaded);
}

int FindEmecRow(const StringGrid& courses, std::string_view code) {
    for (int r = 1; r < courses.RowCount(); ++r)
        if (Trim(courses.Cell(0, r)) == code) return r;
    return -1;
}

std::string FindEmecCourse(StringGrid& courses, std::string_view code) {
    if (code.empty()) return {};
    const int row = FindEmecRow(courses, code);
    if (row < 0) return {};
    // A view into the grid; its text is copied into `result` before SetRow.
    std::string_view place = Trim(courses.Cell(4, row));
    if (place.empty()) place = Trim(courses.Cell(2, row));
    std::string result = std::string(courses.Cell(3, row)) + " - " + std::string(place);
    courses.SetRow(row);
    return result;
}

}  // namespace quiralto
