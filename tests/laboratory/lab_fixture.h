// The laboratory tools over a RecordTable and an e-MEC course list in
// temporary files, with a scripted UiPort, for the form-logic tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/string_grid.h"
#include "laboratory/associate_tab.h"
#include "laboratory/course_link_tab.h"
#include "laboratory/courses_tab.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_folder.h"

namespace quiralto::laboratory::testing {

using quiralto::testing::ScriptedUi;
using quiralto::testing::TempFolder;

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

class LabFixture : public ::testing::Test {
protected:
    TempFolder home;
    ScriptedUi ui;
    std::string institutionCode = "1234";
    std::string migrationFolder = home.File("Migracao");
    StringGrid sgLab;
    StringGrid sgCursosEmec;
    CoursesTab courses{ui, sgLab, sgCursosEmec, migrationFolder};
    CourseLinkTab links{ui, sgLab, institutionCode};
    AssociateTab associate{ui, sgLab, sgCursosEmec, institutionCode};

    LabFixture() { LoadCourses(kCourseList); }

    // Opens the laboratory file as the program does (empty codes become "0").
    void LoadTable(const std::vector<std::string>& records);
    void LoadCourses(const std::string& csv);
};

}  // namespace quiralto::laboratory::testing
