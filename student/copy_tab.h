// The "Cópia" tab: student blocks copied by up to three field criteria.
#pragma once

#include "common/memo_model.h"
#include "common/observable.h"
#include "common/string_grid.h"

namespace quiralto::student {

class StudentForm;

class CopyTab {
public:
    explicit CopyTab(StudentForm& form) : form_(form) {}

    MemoModel Memo2;  // "Registros copiados"

private:
    [[maybe_unused]] StudentForm& form_;
};

}  // namespace quiralto::student
