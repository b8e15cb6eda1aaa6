// Teacher records and a teacher form over temporary folders, with the
// installed layout files and a scripted UiPort, for the form-logic tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/layout_table.h"
#include "common/migration_table.h"
#include "common/string_grid.h"
#include "teacher/teacher_form.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_folder.h"

namespace quiralto::teacher::testing {

using quiralto::testing::ScriptedUi;
using quiralto::testing::TempFolder;

// A record of the type with the given fields set (others empty): 38 fields
// for a teacher (31), 2 for a link (32), as the current layouts give them.
std::string Rec(const std::string& type, const std::vector<std::pair<int, std::string>>& fields);
// The same teacher in the previous layout: 37 fields, field 15 missing.
std::string LegacyTeacher(const std::vector<std::pair<int, std::string>>& fields);

// A migration file of institution 1234 with the given records, CR LF line ends.
std::string Migration(const std::vector<std::string>& records);

// The RecordTable of those records, as opening builds it.
StringGrid Table(const std::vector<std::string>& records);

class TeacherFixture : public ::testing::Test {
protected:
    TempFolder home;
    FixedFolders folders{home.File("Documentos"), QUIRALTO_DATA_SOURCE_DIR, home.File("local"), home.File("bin")};
    ScriptedUi ui;
    TeacherForm form{ui, folders};

    TeacherFixture() {
        form.Shared.InstitutionCode = "1234";
        LoadLayoutTable(form.sgParte1, std::string(QUIRALTO_DATA_SOURCE_DIR) + "/LeiauteParte1_Doc.csv");
        LoadLayoutTable(form.SgParte2, std::string(QUIRALTO_DATA_SOURCE_DIR) + "/LeiauteParte2_Doc.csv");
        form.ErrorsFolder = home.File("Erros");
        form.MigrationFolder = home.File("Migracao");
        EnsureFolder(form.ErrorsFolder);
        EnsureFolder(form.MigrationFolder);
        // As start-up leaves them.
        form.MigrationSaved = true;
        form.FoundMemoSaved = true;
    }

    // Opens the records as the officer does, answering the open dialog.
    void Open(const std::vector<std::string>& records, const std::string& name = "docentes.txt") {
        ui.openFiles.push_back(home.Write("Migracao/" + name, Migration(records)));
        form.BtLerCursosClick();
        ASSERT_EQ(form.CurrentFileName, name) << ui.LastText();
    }
    // Column `col` of every data row.
    std::vector<std::string> Column(int col) const {
        std::vector<std::string> cells;
        for (int r = 1; r < form.Table.RowCount(); ++r) cells.push_back(form.Table.CellText(col, r));
        return cells;
    }
};

}  // namespace quiralto::teacher::testing
