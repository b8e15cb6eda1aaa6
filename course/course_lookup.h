// What the course window's tabs share: the course's name looked up in the
// course-name list (the frame's EmecCourseList) with the warning that the
// list lacks it, and moving the main grid's cursor as a click would.
#pragma once

#include <string>
#include <string_view>

#include "common/form/module_frame.h"
#include "common/observable.h"

namespace quiralto::course {

inline constexpr std::string_view kCourseNotFound = "CURSO NÃO LOCALIZADO!";

class CourseLookup {
public:
    explicit CourseLookup(ModuleFrame& frame) : frame_(frame) {}

    // The yellow panel "Curso Não Localizado - Atualize a lista de cursos" of the tab "Nomes dos Cursos".
    FlagProperty PNAvisoVisible{false};

    // "Curso " + name + " - " + degree + " - " + modality of the first listed
    // course whose trimmed code is `code` trimmed, which becomes the list's
    // current row; kCourseNotFound, with the warning shown, when none is.
    std::string CourseLabel(std::string_view code);

    // The main grid's cursor to `row` (its column kept), and the main grid's
    // select-cell handler run as after a click.
    void SelectRow(int row);

private:
    ModuleFrame& frame_;
};

}  // namespace quiralto::course
