// The "Cursos" tab: the institution's e-MEC course list with the per-course counts.
#pragma once

#include "common/memo_model.h"
#include "common/observable.h"
#include "common/string_grid.h"

namespace quiralto::student {

class StudentForm;

class CoursesTab {
public:
    explicit CoursesTab(StudentForm& form) : form_(form) {}

    StringGrid SGCursosEMEC{5, 2, 0, 1};

    // The per-course counts of the loaded file.
    void BtContagemClick() {}

private:
    [[maybe_unused]] StudentForm& form_;
};

}  // namespace quiralto::student
