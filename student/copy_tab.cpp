/*
 * Copies the student blocks that meet the criteria from the main table into Memo2 and reports the
 * number of matches. The edits of each criterion in use become a Criterion, then the table is
 * walked once from top to bottom. The row of the last record 41 met is kept in
 * lookup_.CurrentStudentRow, which DetailView uses too; it has to be up to date before a row is
 * tested or its block is copied.
 */
#include "student/copy_tab.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/form/long_run.h"
#include "common/form/module_frame.h"
#include "common/text_utils.h"
#include "student/student_lookup.h"

namespace quiralto::student {

namespace {

struct Criterion {
    std::string type;
    int field;
    std::string value;
};

// A field that is not a number or is below 1 gives no criterion. An empty value is accepted and
// asks for an empty cell.
std::optional<Criterion> ReadCriterion(const TextProperty& type, const TextProperty& field, const TextProperty& value) {
    const auto number = ParseInt32(Trim(field.Get()));
    if (!number || *number < 1) return std::nullopt;
    return Criterion{type.Get(), *number, TrimCopy(value.Get())};
}

// A criterion on record 41 looks at the student's record 41, any other at the row itself.
bool Holds(const StringGrid& table, const Criterion& c, int row, int studentRow) {
    // With one criterion on 41 and one on 42 and a block in rows 5 to 7, testing row 7 reads the
    // first from row 5 and the second from row 7.
    const int r = c.type == "41" ? studentRow : row;
    return table.CellIs(1, r, c.type) && table.Cell(c.field, r) == c.value;
}

}  // namespace

void CopyTab::BtCopiarClick() {
    UiPort& ui = frame_.ui;
    const Answer answer = ui.CenteredMessage("Deseja copiar os registros?", kAviso, Buttons::YesNo);
    if (answer == Answer::No) return;
    int count = 0;
    if (answer == Answer::Yes) {
        std::vector<Criterion> criteria;
        const auto add = [&](const TextProperty& t, const TextProperty& f, const TextProperty& v) {
            const auto c = ReadCriterion(t, f, v);
            if (c) criteria.push_back(*c);
            return c.has_value();
        };
        // The chain stops at the first invalid criterion; an unchecked one passes without being
        // read.
        const bool valid = add(EdRegistro1, EdCampo1, EdAtual1) &&
                           (!CBCopia2.Get() || add(EdRegistro2, EdCampo2, EdAtual2)) &&
                           (!CBCopia3.Get() || add(EdRegistro3, EdCampo3, EdAtual3));
        if (!valid) {
            ui.CenteredMessage("Informe os campos corretamente!", kAviso, Buttons::Ok);
            return;
        }
        BusyCursor busy(ui);
        DisabledPanel disabled(GroupBox8Enabled);
        Memo2.Clear();
        const StringGrid& table = frame_.Table;
        // Criteria only on record 41 hold on every row of a matching block:
        // the block is then copied once, from its record 41.
        const bool onlyStudentRecords =
            std::all_of(criteria.begin(), criteria.end(), [](const Criterion& c) { return c.type == "41"; });
        // Rows above the first record 41 belong to no student.
        lookup_.CurrentStudentRow = 0;
        ProgressLabel progress(LBC, table.RowCount() - 1);
        for (int r = 1; r < table.RowCount(); ++r) {
            ui.ProcessEvents();
            progress.Show(r);
            if (table.CellIs(1, r, "41")) lookup_.CurrentStudentRow = r;
            const int student = lookup_.CurrentStudentRow;
            if (student == 0 || (onlyStudentRecords && r != student)) continue;
            if (!std::all_of(criteria.begin(), criteria.end(),
                             [&](const Criterion& c) { return Holds(table, c, r, student); }))
                continue;
            lookup_.CopyStudentBlock(Memo2);
            // Counts matching rows: with a criterion on record 42, a block with two matching
            // records 42 adds two.
            ++count;
        }
    }
    ui.CenteredMessage("Total de registros copiados: " + std::to_string(count), kAviso, Buttons::Ok);
}

}  // namespace quiralto::student
