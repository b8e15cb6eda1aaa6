// The student lists of the "Busca" tab: CPFs and RAs of one or several migration files.
#pragma once

#include "common/memo_model.h"
#include "common/observable.h"
#include "common/string_grid.h"

namespace quiralto::student {

class StudentForm;

class StudentLists {
public:
    explicit StudentLists(StudentForm& form) : form_(form) {}

private:
    [[maybe_unused]] StudentForm& form_;
};

}  // namespace quiralto::student
