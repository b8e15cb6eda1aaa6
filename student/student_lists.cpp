#include "student/student_lists.h"

#include "common/file_io.h"
#include "common/form/module_frame.h"
#include "common/migration_table.h"
#include "common/text_utils.h"
#include "student/student_lookup.h"

namespace quiralto::student {

namespace {

// One field of every record of a type, in table order.
std::vector<std::string> FieldOfRecords(const StringGrid& grid, std::string_view type, int field) {
    std::vector<std::string> values;
    for (int r = 1; r < grid.RowCount(); ++r)
        if (grid.CellIs(1, r, type)) values.emplace_back(grid.Cell(field, r));
    return values;
}

}  // namespace

Answer StudentLists::AskCopyCurrentFile() {
    return frame_.ui.CenteredMessage("Deseja copiar os dados do arquivo corrente?", kAviso, Buttons::YesNo);
}

void StudentLists::AppendToFoundRecords(const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    frame_.FoundMemo.AppendLines(lines);
}

void StudentLists::BtJuntarCPFClick() {
    const Answer answer = frame_.LbArquivo.Get().empty() ? Answer::No : AskCopyCurrentFile();
    if (answer == Answer::Yes) AppendToFoundRecords(FieldOfRecords(frame_.Table, "41", 4));
    else if (answer == Answer::No) ListCpfsOfFiles();
}

void StudentLists::ListCpfsOfFiles() {
    // The lists replace the found records, which may hold students taken out
    // of the table and kept nowhere else.
    if (!frame_.SettleFoundRecords()) return;
    const std::string start =
        DirectoryExists(frame_.ErrorsFolder) ? frame_.ErrorsFolder : frame_.platform.ProgramFolder();
    const std::vector<std::string> files = frame_.ui.OpenFiles({"", "Lista de Alunos|*.txt", start, ""});
    if (files.empty()) return;
    frame_.FoundMemo.Clear();
    std::string notUsed;
    {
        BusyCursor busy(frame_.ui);
        for (const std::string& file : files) {
            if (!EqualsIgnoreCase(ExtensionOf(file), ".txt")) continue;
            // Each file in a grid of its own: the open table is not touched.
            StringGrid table;
            try {
                LoadMigrationTable(table, ReadMigrationFile(file));
            } catch (const FileError&) {
                notUsed += FileNameOf(file) + "\r";
                continue;
            }
            AppendToFoundRecords(FieldOfRecords(table, "41", 4));
            frame_.ui.ProcessEvents();
        }
    }
    if (!notUsed.empty()) frame_.ui.ShowMessage("Arquivos não utilizados: \r" + notUsed);
}

void StudentLists::Button12Click() {
    if (frame_.LbArquivo.Get().empty() || AskCopyCurrentFile() != Answer::Yes) return;
    AppendToFoundRecords(FieldOfRecords(frame_.Table, "42", 2));
}

// A student is listed once for every record 42 in situation 2 (enrolled) or
// 3 (enrolment suspended).
void StudentLists::Button10Click() {
    const Answer answer = AskCopyCurrentFile();
    if (answer == Answer::Yes) {
        const StringGrid& grid = frame_.Table;
        std::vector<std::string> cpfs;
        int student = 0;
        for (int r = 1; r < grid.RowCount(); ++r) {
            if (grid.CellIs(1, r, "41")) student = r;
            else if (student > 0 && grid.CellIs(1, r, "42") && (grid.CellIs(7, r, "2") || grid.CellIs(7, r, "3")))
                cpfs.emplace_back(grid.Cell(4, student));
        }
        AppendToFoundRecords(cpfs);
    }
    if (answer != Answer::Yes && answer != Answer::No) return;
    frame_.ui.ShowMessage("Concluído!");
    frame_.PageIndex.Set(TabBusca);
}

}  // namespace quiralto::student
