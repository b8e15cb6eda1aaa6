// The "Atualiza" tab: one field updated for all records or for a list of students.
#pragma once

#include "common/memo_model.h"
#include "common/observable.h"
#include "common/string_grid.h"

namespace quiralto::student {

class StudentForm;

class UpdateTab {
public:
    explicit UpdateTab(StudentForm& form) : form_(form) {}

private:
    [[maybe_unused]] StudentForm& form_;
};

}  // namespace quiralto::student
