// The "Metabase" tab: cross-check with the institution's database export.
#pragma once

#include "common/memo_model.h"
#include "common/observable.h"
#include "common/string_grid.h"

namespace quiralto::student {

class StudentForm;

class MetabaseTab {
public:
    explicit MetabaseTab(StudentForm& form) : form_(form) {}

private:
    [[maybe_unused]] StudentForm& form_;
};

}  // namespace quiralto::student
