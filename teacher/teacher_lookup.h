// The look-ups every tool of Tirvesk uses: the frame's block finder over
// the RecordTable (a teacher's 31 with its 32s), where the one-at-a-time
// searches stand, the teacher found last and the records on show; and the
// staff data that the "INEP" window loads and the main window's tools read.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/form/block_finder.h"
#include "common/observable.h"
#include "common/string_grid.h"
#include "teacher/teacher_records.h"

namespace quiralto {
class ModuleFrame;
}

namespace quiralto::teacher {

// The tabs of the page control, in their order.
enum Tab : int {
    TabDetalhes = 0,
    TabBusca,
    TabBuscaEst,
    TabExercicio,
    TabAtualizacao,
    TabCursos,
    TabDados,
};

inline constexpr BlockShape kTeacherBlockShape{kTeacherBlocks};

class TeacherLookup : public BlockFinder {
public:
    explicit TeacherLookup(ModuleFrame& frame);

    SearchCursor cursor;        // SearchPos and SearchHits of every search
    int FoundRow = 0;           // the teacher found by the last batch or CPF look-up
    int CurrentTeacherRow = 0;  // the records on show in the detail view
    int CurrentLinkRow = 0;

    // The next row after the cursor whose field in `column` holds the text
    // (normalised as the searches compare it); shown in the main grid. 0 when none.
    int FindNext(std::string_view text, int column);
    int FindTeacherByCpf(std::string_view cpf) { return FindNext(cpf, FieldCpf); }
    // The searches start again from the top.
    void ResetSearch() { cursor = {}; }
    // The last row of the table (0 when it has none).
    int LastTableRow() const;
};

// The "INEP" window's tables and the academic year. The main window's tools
// read the staff data; the window loads it.
struct StaffTables {
    StringGrid SG1;  // INEP's list (or the institution's export)
    StringGrid SG2;  // the institution's staff data
    // dd/mm/yyyy; the main window's and the INEP window's date boxes show and change them.
    TextProperty AcademicYearStart;
    TextProperty AcademicYearEnd;
    // Shows the INEP window modally (set by the window; tests load the staff data instead).
    std::function<void()> ShowInepWindow;

    StaffTables();
    bool StaffDataLoaded() const { return SG2.RowCount() > 1; }
};

// The built-in academic year, "14/05/2024" to "10/02/2025", brought to the
// census year (the current year minus 1) once per start: a start before its
// 1 January becomes that day, an end before its 31 December becomes that day.
struct AcademicYear {
    std::string start, end;
};
AcademicYear AdjustedAcademicYear(int currentYear);

}  // namespace quiralto::teacher
