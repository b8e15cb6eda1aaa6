// The fixtures of every module's tests: temporary folders with the installed
// data of the source tree and a scripted UiPort (ModuleTest, for the window
// tests too), and a module's form over them with its layouts loaded and the
// institution 1234 (FormFixture, for the form-logic tests), and its
// handlers run as undo steps.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/form/module_frame.h"
#include "common/layout_table.h"
#include "common/migration_table.h"
#include "common/settings.h"
#include "tests/support/record_lines.h"
#include "tests/support/saved_flags.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_folder.h"

namespace quiralto::testing {

class ModuleTest : public ::testing::Test {
protected:
    TempFolder home;
    FixedFolders folders{home.File("Documentos"), QUIRALTO_DATA_SOURCE_DIR, home.File("local"), home.File("bin")};
    ScriptedUi ui;

    // The settings a starting program reads: the institution's IES code, so no question is asked.
    void WriteSettings(std::string_view institution = "1234") {
        home.Write("Documentos/Quiralto/config.ini", "[IES]\r\nCodigo=" + std::string(institution) + "\r\n");
    }
};

// A module's form (a ModuleFrame built from a UiPort and the folders) before
// its window is shown: the layouts of its profile loaded, the folders set.
template <typename Form> class FormFixture : public ModuleTest {
protected:
    Form form{ui, folders};

    FormFixture() {
        form.Shared.InstitutionCode = "1234";
        const std::string data = std::string(QUIRALTO_DATA_SOURCE_DIR) + "/";
        const ModuleProfile& profile = form.profile;
        LoadLayoutTable(form.sgParte1, data + std::string(profile.mainLayout), profile.layoutTitleRow);
        if (!profile.linkLayout.empty())
            LoadLayoutTable(form.SgParte2, data + std::string(profile.linkLayout), profile.layoutTitleRow);
        form.ErrorsFolder = home.File("Erros");
        form.MigrationFolder = home.File("Migracao");
    }

    // Loads migration-file text into the RecordTable as opening does (no questions asked).
    void LoadTable(const std::string& text, const std::string& name) {
        const std::string path = home.Write("Migracao/" + name, text);
        ASSERT_TRUE(LoadMigrationTable(form.Table, path));
        form.CurrentFileName = name;
        form.MarkOpened();
        form.History.Reset();
    }

    // Runs a handler as the window runs one: a step of the form's undo
    // history, named as the "Editar" menu shows it.
    template <typename Handler> void Step(std::string_view operation, Handler&& handler) {
        form.History.Begin(operation);
        handler();
        form.History.End();
    }
};

// The table as an undo must give it back: its column count, its current
// cell, and each row's stored cells (bytes and order), one line a row.
inline std::vector<std::string> TableImage(const StringGrid& grid) {
    std::vector<std::string> image{"columns " + std::to_string(grid.ColCount()) + ", cell " +
                                   std::to_string(grid.Col()) + " " + std::to_string(grid.Row())};
    for (int r = 0; r < grid.RowCount(); ++r) {
        std::string line = std::to_string(grid.StoredCellCount(r)) + ":";
        for (const std::string& cell : grid.RowStrings(r)) line += cell + "|";
        image.push_back(std::move(line));
    }
    return image;
}

}  // namespace quiralto::testing
