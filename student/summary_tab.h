// The "Dados gerais" tab: the summary of the loaded file.
#pragma once

#include "common/memo_model.h"
#include "common/observable.h"
#include "common/string_grid.h"

namespace quiralto::student {

class StudentForm;

class SummaryTab {
public:
    explicit SummaryTab(StudentForm& form) : form_(form) {}

    MemoModel MmSituacao;

    void RefreshSummary() {}

private:
    [[maybe_unused]] StudentForm& form_;
};

}  // namespace quiralto::student
