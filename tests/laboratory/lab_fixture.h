// The laboratory tools over a RecordTable and an e-MEC course list in
// temporary files, with a scripted UiPort, for the form-logic tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "laboratory/laboratory_form.h"
#include "tests/support/module_fixture.h"

namespace quiralto::laboratory::testing {

using quiralto::testing::MigrationText;
using quiralto::testing::Record;
using quiralto::testing::SavedFlags;
using quiralto::testing::Shown;

// A laboratory record (20 fields) with its name, code "0", and field 12 (CEP) and field
// 18 (town code) when given.
std::string Lab(const std::string& name, const std::string& cep = "", const std::string& town = "");
std::string Link(const std::string& code);
// A laboratory migration file of institution 1234, CR LF line ends.
std::string LabFile(const std::vector<std::string>& records);

// Courses 1001 (place "Campus Centro"), 1002 (no place), 1003, a row without
// a code and 1004, after the start-up preparation.
inline const char* const kCourseList =
    "Código,Grau,Modalidade,Nome,Local,Vagas,Situação,CPC,Ano,Enade,Ano\r\n"
    "1001,Bacharelado,Presencial,QUÍMICA,Campus Centro,40,Em atividade,4,2021,3,2021\r\n"
    "1002,Licenciatura,EAD,FÍSICA,,50,Em atividade,,,,\r\n"
    "1003,Bacharelado,Presencial,DIREITO,Campus Centro,80,Em atividade,,,,\r\n"
    ",Bacharelado,Presencial,SEM CÓDIGO,Campus Norte,,,,,,\r\n"
    "1004,Bacharelado,Presencial,AGRONOMIA,Fazenda,40,Em atividade,,,,\r\n";

// The laboratory form with its layout, institution 1234, the course list
// above, and its tabs under the names of the window.
class LabFixture : public quiralto::testing::FormFixture<LaboratoryForm> {
protected:
    StringGrid& sgLab = form.sgLab;
    StringGrid& sgCursosEmec = form.sgCursosEmec;
    DetailView& detail = form.detail;
    CoursesTab& courses = form.courses;
    CourseLinkTab& links = form.links;
    AssociateTab& associate = form.associate;
    const std::string& migrationFolder = form.MigrationFolder;

    LabFixture() { LoadCourses(kCourseList); }

    // Opens the laboratory file as the program does (empty codes become "0").
    void LoadTable(const std::vector<std::string>& records);
    void LoadCourses(const std::string& csv);
};

}  // namespace quiralto::laboratory::testing
