// The "Erros" tab: attaching INEP's report of the opened file, pasting a
// report, the errors folder, and the searches started from the report.
#include "common/file_io.h"
#include "common/text_utils.h"
#include "tests/student/student_fixture.h"

namespace quiralto::student::testing {
namespace {

// The notice appears once per attached report, so the tests count attachments by counting these
// texts.
constexpr const char* kAttached = "Aviso: Arquivo com relatório de erros associado encontrado e carregado!";

// The students are in rows 1 and 3, each followed by its record 42. The CPF is field 4 of the
// record 41 and the RA is field 2 of the record 42, so a search by RA matches one row below the
// student row it reports.
std::string Students() {
    return "40|1234\r\n" + Record("41", {{3, "ANA"}, {4, "12345678901"}}) + "\r\n" +
           Record("42", {{2, "1234567890"}, {4, "500"}}) + "\r\n" + Record("41", {{3, "BIA"}, {4, "22222222222"}}) +
           "\r\n" + Record("42", {{2, "77"}, {4, "600"}}) + "\r\n";
}

class ErrorReportTest : public StudentFixture {
protected:
    ErrorReportTab& errors = form.errors;
    SearchTab& search = form.search;

    // Reports are written to the folder that the form's ErrorsFolder points to, where attaching
    // looks for them.
    void Report(const std::string& name, const std::string& text) { home.Write("Erros/" + name, text); }
};

// ---------------------------------------------------------------- attaching a report

TEST_F(ErrorReportTest, EveryReportOfTheFileIsLoadedInNameOrderAndTheLastStays) {
    Report("alunos2024_Relatorio_erros_2.txt", "segundo\nrelatório");
    Report("alunos2024_Relatorio_erros.txt", "primeiro");
    // This name differs from the one before only in case, so the test needs a file system that
    // keeps such names apart.
    Report("alunos2024_RELATORIO_ERROS.txt", "listed by the mask, refused by the name test");
    Report("Alunos2024_Relatorio_erros.txt", "another file's base name");
    Report("alunos2024_Relatorio_erros.csv", "not the mask");
    // Writing a file inside it creates a folder whose name fits the mask, and a folder must not be
    // taken for a report.
    home.Write("Erros/alunos2024_Relatorio_erros_dir.txt/x", "a folder");

    errors.AttachErrorReport(home.File("Migracao/alunos2024.txt"));

    // Two reports pass, hence two notices. In name order "." comes before "_", so the report
    // ending in "_2" is loaded last and its text and name remain.
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{kAttached, kAttached}));
    EXPECT_EQ(ui.shown[0].kind, quiralto::testing::Shown::Plain);
    EXPECT_EQ(errors.MmErros2.Lines(), (std::vector<std::string>{"segundo", "relatório"}));
    EXPECT_EQ(errors.LbErros2.Get(), "alunos2024_Relatorio_erros_2.txt");
    EXPECT_EQ(form.PageIndex.Get(), TabErros);
}

TEST_F(ErrorReportTest, AReportIsTheFilesWhenItsNameIsTheBaseNameFollowedByTheReportSuffix) {
    for (const std::string name : {"alunos2024_Relatorio_erros.txt", "alunos_Relatorio_erros.txt",
                                   "alunosRelatorio_erros_2.txt", "x_alunos_Relatorio_erros.txt"})
        Report(name, name);
    // For alunos.txt both "alunos_Relatorio_erros.txt" and "alunosRelatorio_erros_2.txt" fit, as
    // the underscore before the suffix is optional. "R" sorts before "_", so the name with the
    // underscore is loaded last and stays on display.
    const struct {
        const char* file;
        int attached;
        const char* shown;
    } cases[] = {
        {"alunos.txt", 2, "alunos_Relatorio_erros.txt"},  // not alunos2024's nor x_alunos's
        {"alunos2024.txt", 1, "alunos2024_Relatorio_erros.txt"},
        {"x_alunos.txt", 1, "x_alunos_Relatorio_erros.txt"},
        {"lunos.txt", 0, ""},
    };
    for (const auto& c : cases) {
        ui.Clear();
        // The memo and label keep the last report loaded, so they are emptied before each case.
        // Otherwise lunos.txt, which attaches nothing, would show the report of the case before
        // it.
        errors.MmErros2.Clear();
        errors.LbErros2.Set("");
        errors.AttachErrorReport(home.File(std::string("Migracao/") + c.file));
        EXPECT_EQ(ui.Texts(), std::vector<std::string>(static_cast<std::size_t>(c.attached), kAttached)) << c.file;
        EXPECT_EQ(errors.LbErros2.Get(), c.shown) << c.file;
    }
}

TEST_F(ErrorReportTest, NothingIsAttachedToAFileNamedErroOrWithoutAReport) {
    Report("meus_ERROS_Relatorio_erros.txt", "x");
    Report("meus_erros_Relatorio_erros.txt", "x");
    // The first two files have a report that fits their base name and are refused only because of
    // "erro" in that name, in either case. The third has no report at all.
    for (const std::string file : {"meus_ERROS.txt", "meus_erros.txt", "outro.txt"})
        errors.AttachErrorReport(home.File("Migracao/" + file));
    // A missing errors folder must count as having no reports, without an error or a message.
    form.ErrorsFolder = home.File("nao_existe");
    errors.AttachErrorReport(home.File("Migracao/meus.txt"));
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_TRUE(errors.MmErros2.Empty());
    EXPECT_EQ(form.PageIndex.Get(), TabDetalhes);
}

TEST_F(ErrorReportTest, ReportFilesAreListedByTheMaskWithoutCase) {
    for (const std::string name : {"b_relatorio_ERROS_x.TXT", "a_Relatorio_erros.txt", "Relatorio_erros.txt",
                                   "Relatorio_erros.txt.bak", "Relatorioerros.txt", "x.txt"})
        Report(name, "r");
    // The mask ignores case, but the order does not: capital "R" sorts before "a" and "b". Text
    // before and after "relatorio_erros" is optional, while its underscore and the .txt ending are
    // required.
    EXPECT_EQ(ErrorReportFiles(form.ErrorsFolder),
              (std::vector<std::string>{"Relatorio_erros.txt", "a_Relatorio_erros.txt", "b_relatorio_ERROS_x.TXT"}));
}

TEST_F(ErrorReportTest, AReportInUtf16OrASingleByteCodePageIsShownAsText) {
    // The literal is split because "c" is a hex digit and would otherwise be read as part of the
    // \xED escape.
    Report("latin_Relatorio_erros.txt", "Matr\xED" "cula");
    // The length is given because the text contains zero bytes, which would end it early: 2 bytes
    // of byte order mark and 3 characters of 2 bytes make 8.
    Report("utf16_Relatorio_erros.txt", std::string("\xFF\xFE" "C\0P\0F\0", 8));
    errors.LoadReport(home.File("Erros/latin_Relatorio_erros.txt"), "latin");
    EXPECT_EQ(errors.MmErros2.Text(), "Matrícula");
    EXPECT_EQ(errors.LbErros2.Get(), "latin");
    errors.LoadReport(home.File("Erros/utf16_Relatorio_erros.txt"), "utf16");
    EXPECT_EQ(errors.MmErros2.Text(), "CPF");
    EXPECT_THROW(errors.LoadReport(home.File("Erros/nenhum.txt"), "nenhum"), FileError);
    // A failed load throws before the label changes, so the name of the last loaded report stays.
    EXPECT_EQ(errors.LbErros2.Get(), "utf16");
}

// ---------------------------------------------------------------- pasting and the folder

TEST_F(ErrorReportTest, PastedTextAndLinesWithBreaksBecomeLinesOfTheMemo) {
    errors.MmErros2.SetLines({"antigo"});
    ui.clipboard = "a\nb\r\nc\r\n";
    errors.BtClipboardErros1Click();
    // Pasting replaces the old text, and the break after "c" adds no empty line.
    EXPECT_EQ(errors.MmErros2.Lines(), (std::vector<std::string>{"a", "b", "c"}));

    // A break at the end of a line set this way does leave an empty line, unlike in pasted text.
    // The next call shows that a lone carriage return also splits.
    errors.MmErros2.SetLine(1, "b1\nb2\r\n");
    errors.MmErros2.Append("d\re");
    EXPECT_EQ(errors.MmErros2.Lines(), (std::vector<std::string>{"a", "b1", "b2", "", "c", "d", "e"}));
}

TEST_F(ErrorReportTest, TheChosenFolderBecomesTheErrorsFolder) {
    const std::string before = form.ErrorsFolder;
    // No folder is queued for the dialog yet, so it returns as cancelled and the errors folder
    // must not change.
    errors.BtAbrirPastaErrosClick();  // cancelled
    EXPECT_EQ(form.ErrorsFolder, before);
    ui.folders.push_back(home.File("Outra"));
    errors.MmErros2.SetLines({"relatório"});
    errors.BtAbrirPastaErrosClick();
    EXPECT_EQ(form.ErrorsFolder, home.File("Outra"));
    EXPECT_EQ(ui.fileRequests.back().initialFolder, before);
    EXPECT_EQ(errors.MmErros2.Lines(), (std::vector<std::string>{"relatório"}));
}

// ---------------------------------------------------------------- searching from the report

struct PickCase {
    std::string selected;
    // This is the length once surrounding blanks and bars are dropped, so " 22222222222 " gives
    // 11.
    int selectionLength;
    std::string cpfBox, raBox;  // the search boxes afterwards
    int studentRow;
};

class PickTest : public ErrorReportTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(PickTest, ADoubleClickedNumberIsSearchedWhenTheTimerFires) {
    const PickCase& c = GetParam();
    LoadTable(Students());
    // The dash marks a box as untouched, so the cases can tell which of the two boxes the search
    // filled.
    search.EditCpf.Set("-");
    search.EditRA.Set("-");
    search.Timer1.Enabled.Set(false);

    // The click only starts the timer and returns the selection length. It does so even for "ANA",
    // where the timer then fires without a search.
    EXPECT_EQ(errors.MmErros2DblClick(c.selected), c.selectionLength);
    EXPECT_TRUE(search.Timer1.Enabled.Get());
    EXPECT_EQ(search.Timer1.IntervalMs.Get(), 200);
    EXPECT_EQ(search.EditCpf.Get(), "-");  // nothing happens before the timer fires

    search.Timer1.OnTimer();
    // The timer stops itself when it fires, so one double click leads to one search.
    EXPECT_FALSE(search.Timer1.Enabled.Get());
    EXPECT_EQ(search.EditRA.Get(), c.raBox);
    EXPECT_EQ(form.lookup.CurrentStudentRow, c.studentRow);
    if (c.studentRow) {
        EXPECT_EQ(form.sgAlunoAtual.Row(), c.studentRow);
    }
    // Showing the student puts its CPF into the CPF box.
    EXPECT_EQ(search.EditCpf.Get(), c.cpfBox);
    EXPECT_TRUE(ui.shown.empty());
}

// "|1234567890|" has ten digits and is searched as an RA. It is found in row 2, so the student is
// row 1, whose CPF fills the CPF box. "Matrícula" counts as 9 characters, although the accented
// letter takes two bytes in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Keys, PickTest,
    ::testing::Values(PickCase{" 22222222222 ", 11, "22222222222", "-", 3},    // eleven digits: CPF
                      PickCase{"|1234567890|", 10, "12345678901", "1234567890", 1},  // fewer: RA
                      PickCase{"77", 2, "22222222222", "77", 3},
                      PickCase{"99999999999", 11, "99999999999", "-", 0},    // a CPF nobody has
                      PickCase{"ANA", 3, "-", "-", 0},                       // not a number: no search
                      PickCase{"Matrícula", 9, "-", "-", 0}));

TEST_F(ErrorReportTest, TheDoubleClickSearchUsesTheOperationOfTheSearchTab) {
    LoadTable(Students());
    search.RGO2.Set(OpExtract);
    errors.MmErros2DblClick("77");
    search.Timer1StartTimer();
    // RA 77 belongs to BIA, and extracting her leaves the title row and her two records, 3 rows.
    // The table has changed, so it counts as unsaved.
    EXPECT_EQ(form.sgAlunoAtual.RowCount(), 3);
    EXPECT_EQ(search.MmExtracao.LineCount(), 3);
    EXPECT_FALSE(form.MigrationSaved());
}

TEST_F(ErrorReportTest, CtrlCOnACpfSearchesIt) {
    LoadTable(Students());
    struct Case {
        std::string clipboard;
        bool ctrlC;
        std::vector<std::string> shown;
        int studentRow;
    };
    // Only exactly eleven digits start a search, after a bar or sign at the edge is dropped. The
    // dotted number is ANA's CPF, yet it is not searched. Unlike the double click, a CPF that
    // nobody has is reported in a message.
    for (const Case& c : std::vector<Case>{
             {"22222222222|", true, {}, 3},
             {"99999999999", true, {"Aluno CPF: 99999999999 não foi encontrado!"}, 0},
             {"22222222222", false, {}, 0},
             {"-1234567890", true, {}, 0},  // ten digits once the sign goes
             {"123.456.789-01", true, {}, 0},
             {"2222222222", true, {}, 0},
         }) {
        ui.Clear();
        // The student row is reset because a case without a search leaves it alone and would
        // otherwise show the result of an earlier case.
        form.lookup.CurrentStudentRow = 0;
        ui.clipboard = c.clipboard;
        errors.MmErros2KeyUp(c.ctrlC);
        EXPECT_EQ(ui.Texts(), c.shown) << c.clipboard;
        EXPECT_EQ(form.lookup.CurrentStudentRow, c.studentRow) << c.clipboard;
    }
}

}  // namespace
}  // namespace quiralto::student::testing
