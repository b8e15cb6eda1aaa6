// The student form as the student benchmarks set it up: institution 1234,
// the 2024 census and its layouts from the source tree's data.
#pragma once

#include <string>

#include "common/layout_table.h"
#include "student/student_form.h"

namespace quiralto::bench {

inline void PrepareStudentForm(student::StudentForm& form, const std::string& data) {
    form.Shared.InstitutionCode = "1234";
    form.CensusYear = 2024;
    LoadLayoutTable(form.detail.sgParte1, data + "/LeiauteParte1_Al2024.csv");
    LoadLayoutTable(form.detail.SgParte2, data + "/LeiauteParte2_Al2024.csv");
}

}  // namespace quiralto::bench
