// The tab "Nomes dos Cursos": the institution's course list (the
// EmecCourseList loaded at start-up), sortable by a click on a column title,
// and the warning that the course on show is not in it.
#pragma once

#include "common/form/module_frame.h"
#include "common/form/title_sort.h"
#include "common/observable.h"
#include "common/string_grid.h"
#include "course/course_lookup.h"

namespace quiralto::course {

class NamesTab {
public:
    NamesTab(ModuleFrame& frame, CourseLookup& lookup)
        : SGCursosNomes(frame.EmecCourses), PNAvisoVisible(lookup.PNAvisoVisible) {}

    StringGrid& SGCursosNomes;
    TextProperty LbFiltro{"Arquivo"};
    FlagProperty& PNAvisoVisible;

    void SGCursosNomesTitleClick(int col) { sort_.Click(SGCursosNomes, col, &CompareNumbersThenText); }
    // The list's column widths once it is loaded.
    void ListLoaded() { SGCursosNomes.SetColWidths({65, 63, 73, 158, 64}); }

private:
    TitleSort sort_;
};

}  // namespace quiralto::course
