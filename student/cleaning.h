// The cleaning buttons above the main grid and the listing buttons of the "Busca" tab.
#pragma once

#include "common/memo_model.h"
#include "common/observable.h"
#include "common/string_grid.h"

namespace quiralto::student {

class StudentForm;

class Cleaning {
public:
    explicit Cleaning(StudentForm& form) : form_(form) {}

private:
    [[maybe_unused]] StudentForm& form_;
};

}  // namespace quiralto::student
