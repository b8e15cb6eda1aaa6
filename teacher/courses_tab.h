// The "Cursos/Lista" tab: the institution's e-MEC course list, its file, and
// the CPC teacher indicators of every course.
#pragma once

#include <optional>

#include "common/memo_model.h"
#include "common/observable.h"
#include "common/string_grid.h"

namespace quiralto {
class ModuleFrame;
}

namespace quiralto::teacher {

struct StaffTables;

class CoursesTab {
public:
    CoursesTab(ModuleFrame& frame, StaffTables& staff, const char& decimalSeparator);
    CoursesTab(const CoursesTab&) = delete;
    CoursesTab& operator=(const CoursesTab&) = delete;

    StringGrid& sgCursosEMEC;  // the frame's e-MEC list
    TextProperty LbCursos;     // the list's file
    MemoModel MmEnade;         // "Docentes que atuaram nos cursos"
    FlagProperty cbCPF;        // "CPF e Nome"

    void BtAbrirCursosEmecClick();
    void BtSalvarDadosCursosClick();
    void BtENADEClick();
    // Background (0xRRGGBB): the counters of a course without teachers in pale yellow.
    std::optional<unsigned> sgCursosEMECDrawCell(int col, int row) const;

private:
    ModuleFrame& frame_;
    StaffTables& staff_;
    const char& decimalSeparator_;
};

}  // namespace quiralto::teacher
