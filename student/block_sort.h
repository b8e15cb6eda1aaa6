// The "Ordenar por" menu: the RecordTable sorted by student blocks.
#pragma once

#include "common/memo_model.h"
#include "common/observable.h"
#include "common/string_grid.h"

namespace quiralto::student {

class StudentForm;

class BlockSort {
public:
    explicit BlockSort(StudentForm& form) : form_(form) {}

private:
    [[maybe_unused]] StudentForm& form_;
};

}  // namespace quiralto::student
