// Edits typed into a grid cell, as the table's model stores them.
#include "common/qt/grid_table_model.h"

#include <gtest/gtest.h>

#include <vector>

namespace quiralto::qt {
namespace {

// A table with a title row; row 1 holds the name under test.
struct EditedTable {
    StringGrid grid;
    GridTableModel model{grid};
    std::vector<std::string> edits;  // what reached the form logic

    explicit EditedTable(const std::string& name, const std::string& other = "X") {
        grid.SetColCount(3);
        grid.SetRowCount(3);
        grid.SetFixedRows(1);
        grid.SetFixedCols(1);
        grid.SetCell(1, 1, name);
        grid.SetCell(1, 2, other);
        model.Edited = [this](int col, int row, const std::string& text) {
            edits.push_back(text);
            grid.SetCell(col, row, text);
        };
    }
    void Type(const QString& text) { model.setData(model.IndexOf(1, 1), text, Qt::EditRole); }
};

TEST(GridModelEditTest, AnEditKeepsTheTablesEncodingAndAnUnchangedOneChangesNothing) {
    const struct {
        const char* what;
        std::string cell;   // bytes before
        std::string other;  // another cell of the table
        QString typed;
        std::vector<std::string> edits;  // empty: the edit never reached the form
        std::string after;
    } cases[] = {
        {"Latin-1 cell, Enter without a change", "JOS\xC9", "X", QString::fromUtf8("JOSÉ"), {}, "JOS\xC9"},
        {"Latin-1 cell, an accented letter typed", "JOS\xC9", "X", QString::fromUtf8("JOSÉ SÁ"), {"JOS\xC9 S\xC1"},
         "JOS\xC9 S\xC1"},
        {"ASCII cell of a Latin-1 table", "JOSE", "CONCEI\xC7\xC3O", QString::fromUtf8("JOSÉ"), {"JOS\xC9"},
         "JOS\xC9"},
        {"Windows-1252 letter", "A", "\xC9", QString::fromUtf8("A – B"), {"A \x96 B"}, "A \x96 B"},
        {"a letter the code page lacks stays UTF-8", "A", "\xC9", QString::fromUtf8("Ő"), {"Ő"}, "Ő"},
        {"UTF-8 table, accented letter", "JOSE", "CONCEIÇÃO", QString::fromUtf8("JOSÉ"), {"JOSÉ"}, "JOSÉ"},
        {"UTF-8 cell, Enter without a change", "JOSÉ", "X", QString::fromUtf8("JOSÉ"), {}, "JOSÉ"},
    };
    for (const auto& c : cases) {
        EditedTable table(c.cell, c.other);
        table.Type(c.typed);
        EXPECT_EQ(table.edits, c.edits) << c.what;
        EXPECT_EQ(std::string(table.grid.Cell(1, 1)), c.after) << c.what;
    }
}

}  // namespace
}  // namespace quiralto::qt
