// A course form over temporary folders, with the installed layout of record
// 21, a course-name list of three courses and a scripted UiPort, for the
// form-logic tests of Vandrel's main window.
#pragma once

#include <string>
#include <vector>

#include "course/course_form.h"
#include "tests/support/module_fixture.h"

namespace quiralto::course::testing {

using quiralto::testing::MigrationText;
using quiralto::testing::ReadAll;
using quiralto::testing::Record;
using quiralto::testing::SavedFlags;
using quiralto::testing::Shown;

// The course-name list (EmecCourseList): code, degree, modality, name, place.
inline const std::vector<std::vector<std::string>> kCourseList = {
    {"Código", "Grau", "Modalidade", "Curso", "Local"},
    {"1001", "Bacharelado", "Presencial", "DIREITO", "Centro"},
    {" 1002 ", "Licenciatura", "A Distância", "PEDAGOGIA", "Polo Norte"},
    {"1003", "Tecnológico", "Presencial", "ANÁLISE DE SISTEMAS", "Centro"},
};

class CourseFixture : public quiralto::testing::FormFixture<CourseForm> {
protected:
    CourseFixture() {
        form.SGCursosNomes.SetColCount(5);
        form.SGCursosNomes.SetRowCount(0);
        for (const auto& row : kCourseList) form.SGCursosNomes.AppendRow(std::span<const std::string>(row));
        form.SGCursosNomes.SetFixedRows(1);
    }

    void LoadTable(const std::string& text, const std::string& name = "cursos.txt") {
        FormFixture::LoadTable(text, name);
    }
    // A course file of these courses (field 2 the code, field 4 the situation).
    static std::string Courses(const std::vector<std::string>& records) { return MigrationText("20", records); }
};

}  // namespace quiralto::course::testing
