// Teacher records and Tirvesk's form over temporary folders, for the
// form-logic tests.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/string_grid.h"
#include "teacher/teacher_form.h"
#include "tests/support/module_fixture.h"

namespace quiralto::teacher::testing {

using quiralto::testing::Record;
using quiralto::testing::SavedFlags;
using quiralto::testing::ScriptedUi;
using quiralto::testing::TempFolder;

// A teacher file of institution 1234 with the records.
inline std::string Migration(const std::vector<std::string>& records) {
    return quiralto::testing::MigrationText("30", records);
}
// A teacher of the previous layout: 37 fields, without field 15 (fields numbered as now).
std::string LegacyTeacher(std::initializer_list<std::pair<int, std::string>> fields);

// The RecordTable of the records, as opening builds it.
StringGrid Table(const std::vector<std::string>& records);

class TeacherFixture : public quiralto::testing::FormFixture<TeacherForm> {
protected:
    TeacherFixture() {
        EnsureFolder(form.ErrorsFolder);
        EnsureFolder(form.MigrationFolder);
        // As start-up leaves them.
        form.MarkOpened();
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
