// A student form over temporary folders, with the installed layout files
// and a scripted UiPort, for the form-logic tests.
#pragma once

#include <string>

#include "student/student_form.h"
#include "tests/support/module_fixture.h"

namespace quiralto::student::testing {

using quiralto::testing::MigrationText;
using quiralto::testing::Record;
using quiralto::testing::SavedFlags;
using quiralto::testing::ScriptedUi;
using quiralto::testing::TempFolder;

class StudentFixture : public quiralto::testing::FormFixture<StudentForm> {
protected:
    StudentFixture() { form.CensusYear = 2024; }

    void LoadTable(const std::string& text, const std::string& name = "alunos.txt") {
        FormFixture::LoadTable(text, name);
    }
};

}  // namespace quiralto::student::testing
