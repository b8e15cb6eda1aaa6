// A student form over temporary folders, with the installed layout files
// and a scripted UiPort, for the form-logic tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/layout_table.h"
#include "common/migration_table.h"
#include "student/student_form.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_folder.h"

namespace quiralto::student::testing {

using quiralto::testing::ScriptedUi;
using quiralto::testing::TempFolder;

class StudentFixture : public ::testing::Test {
protected:
    TempFolder home;
    FixedFolders folders{home.File("Documentos"), QUIRALTO_DATA_SOURCE_DIR, home.File("local"), home.File("bin")};
    ScriptedUi ui;
    StudentForm form{ui, folders};

    StudentFixture() {
        form.Shared.InstitutionCode = "1234";
        form.CensusYear = 2024;
        LoadLayoutTable(form.detail.sgParte1, std::string(QUIRALTO_DATA_SOURCE_DIR) + "/LeiauteParte1_Al2024.csv");
        LoadLayoutTable(form.detail.SgParte2, std::string(QUIRALTO_DATA_SOURCE_DIR) + "/LeiauteParte2_Al2024.csv");
        form.ErrorsFolder = home.File("Erros");
        form.MigrationFolder = home.File("Migracao");
    }

    // Loads migration-file text into the RecordTable as opening does (no questions asked).
    void LoadTable(const std::string& text, const std::string& name = "alunos.txt") {
        const std::string path = home.Write("Migracao/" + name, text);
        ASSERT_TRUE(LoadMigrationTable(form.sgAlunoAtual, path));
        form.CurrentFileName = name;
        form.MigrationSaved = true;
        form.FoundMemoSaved = true;
    }
};

// A record of the type with the given fields set (others empty), as many
// fields as the current layout gives the type (23 for 41, 73 for 42).
std::string Rec(const std::string& type, std::initializer_list<std::pair<int, std::string>> fields);

// A migration file of institution 1234 with the given records, CR LF line ends.
std::string Migration(const std::vector<std::string>& records);

}  // namespace quiralto::student::testing
