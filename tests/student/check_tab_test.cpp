// The "Verificação" tab over Pelmora's table: what the officer sees after
// "Verificar", that the table never changes, a new check after an edit,
// a double-click that lands on the record, the report saved, last year's
// file, and a rules file that cannot be used.
#include "common/form/check_tab.h"

#include "common/census_check.h"
#include "tests/student/student_fixture.h"

namespace quiralto::student::testing {
namespace {

using quiralto::testing::ReadAll;

// Row 1 ANA (a CPF with a wrong check digit), 2 her link (a graduate without
// a conclusion semester), 3 BIA, 4 her link, 5 a record 42 of no student... of BIA's block.
const std::vector<std::string> kStudents = {
    Record("41", {{3, "ANA"}, {4, "52998224724"}, {6, "15052000"}, {7, "1"}, {8, "1"}, {12, "0"}}),
    Record("42", {{2, "7001"}, {4, "1001"}, {7, "6"}, {13, "012020"}}),
    Record("41", {{3, "BIA"}, {4, "11144477735"}, {6, "31022001"}, {7, "2"}, {8, "1"}, {12, "0"}}),
    Record("42", {{2, "7002"}, {4, "1001"}, {7, "2"}, {13, "012023"}}),
};

// Each test starts with the same four records loaded and the project's own data folder in use, so
// the findings come from the real 2024 rules.
class CheckTabTest : public StudentFixture {
protected:
    CheckTab& tab = form.verification;

    CheckTabTest() {
        form.CommonSuiteFolder = QUIRALTO_DATA_SOURCE_DIR;
        // The year selects the rules file; 2024 leads to Regras_Al2024.csv.
        tab.EdAnoCenso.Set("2024");
        // Gives the tab a page number, so that a test can see the check bring this page to the
        // front.
        tab.TabIndex = 9;
        LoadTable(MigrationText("40", kStudents));
    }

    // Joins each row of the result grid into one string, with the titles as row 0. Each cell ends
    // in a bar, so an empty value shows as two bars in a row.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int r = 0; r < tab.sgVerificacao.RowCount(); ++r) {
            std::string line;
            for (const std::string& cell : tab.sgVerificacao.RowStrings(r)) line += cell + "|";
            rows.push_back(line);
        }
        return rows;
    }
};

TEST_F(CheckTabTest, VerificarListsTheProblemsWithACountEachAndLeavesTheTableAsItWas) {
    const auto before = quiralto::testing::TableImage(form.Table);
    tab.BtVerificarClick();
    EXPECT_EQ(Rows(), (std::vector<std::string>{
                          "Linha|Registro|Campo|Nome do campo|Valor|Problema|",
                          "2|41|4|CPF|52998224724|CPF inválido (dígitos verificadores ou tamanho)|",
                          "3|42|9|Semestre de conclusão do curso||aluno formado sem semestre de conclusão|",
                          "4|41|6|Data de nascimento|31022001|data de nascimento inválida (DDMMAAAA) ou posterior ao "
                          "ano do censo|",
                      }));
    // The total comes first, then one line for each kind of problem with its count.
    EXPECT_EQ(
        tab.MmContagem.Lines(),
        (std::vector<std::string>{"Problemas encontrados: 3", "1  CPF inválido (dígitos verificadores ou tamanho)",
                                  "1  aluno formado sem semestre de conclusão",
                                  "1  data de nascimento inválida (DDMMAAAA) ou posterior ao ano do censo"}));
    EXPECT_EQ(form.PageIndex.Get(), 9);
    EXPECT_TRUE(ui.shown.empty());
    // The check only reads: the cells are compared with the image taken before it, and the file
    // still counts as saved.
    EXPECT_EQ(quiralto::testing::TableImage(form.Table), before);
    EXPECT_TRUE(form.MigrationSaved());
    EXPECT_TRUE(tab.PanelEnabled.Get());
    EXPECT_EQ(tab.LbProgresso.Get(), "");

    // Fixed in the table, checked again: the new state, and one message when nothing is left.
    form.Table.SetCell(4, 1, "52998224725");
    // SetCell takes the column first, then the row. Each of the three edits removes one finding,
    // and 28 February 2001 is a date that exists.
    form.Table.SetCell(9, 2, "2");
    form.Table.SetCell(6, 3, "28022001");
    tab.BtVerificarClick();
    // Just the title row is left: the earlier findings are cleared, not added to.
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_EQ(tab.MmContagem.Lines(), (std::vector<std::string>{"Problemas encontrados: 0"}));
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{"Nenhum problema encontrado no arquivo."}));
}

TEST_F(CheckTabTest, ADoubleClickPutsTheCursorOnTheRecordAndFieldOfTheProblem) {
    tab.BtVerificarClick();
    const struct {
        int findingRow;
        int col, row;
    } cases[] = {{1, 4, 1}, {2, 9, 2}, {3, 6, 3}};
    for (const auto& c : cases) {
        tab.sgVerificacaoDblClick(c.findingRow);
        EXPECT_EQ(form.Table.Col(), c.col) << c.findingRow;
        EXPECT_EQ(form.Table.Row(), c.row) << c.findingRow;
        // The detail panel follows the cursor: rows 1 and 2 belong to ANA, row 3 to BIA.
        EXPECT_EQ(form.detail.LbAluno.Get().find(c.row < 3 ? "ANA" : "BIA") != std::string::npos, true)
            << form.detail.LbAluno.Get();
    }
    // Another file opened since: the problems are of the last one.
    LoadTable(MigrationText("40", kStudents), "outro.txt");
    // The new file has the same records under another name, so finding 3 would still lead to row
    // 3. The cursor staying on row 1 shows that the old result is refused for having been made
    // before the file was opened.
    form.Table.SetCurrent(1, 1);
    tab.sgVerificacaoDblClick(3);
    EXPECT_EQ(form.Table.Row(), 1);
    EXPECT_EQ(ui.LastText(), "Outro arquivo foi aberto depois da verificação: clique em \"Verificar\" de novo.");
}

TEST_F(CheckTabTest, TheReportIsSavedAsCsvBesideTheFile) {
    // Before the first check there is nothing to save, so a message appears and no file name is
    // asked for; the single request counted below is that of the second click.
    tab.BtSalvarRelatorioClick();
    EXPECT_EQ(ui.LastText(), "Não há relatório a salvar: clique em \"Verificar\" primeiro.");
    tab.BtVerificarClick();
    ui.saveFiles = {home.File("relatorio.csv")};
    tab.BtSalvarRelatorioClick();
    ASSERT_EQ(ui.fileRequests.size(), 1u);
    EXPECT_EQ(ui.fileRequests[0].fileName, "alunos_Verificacao.csv");
    const std::string csv = ReadAll(home.File("relatorio.csv"));
    // The three bytes are the UTF-8 byte order mark, which lets spreadsheet programs recognise the
    // accents.
    EXPECT_TRUE(csv.starts_with("\xEF\xBB\xBFLinha,Registro,Campo,Nome do campo,Valor,Problema\r\n2,41,4,CPF,"));
    // The title line and three findings, each with its line break, the last one included.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 4);
}

TEST_F(CheckTabTest, LastYearsFileAddsItsOpenLinksThatAreMissing) {
    const std::string previous = home.Write(
        "anterior.txt", MigrationText("40", {kStudents[0], Record("42", {{2, "7001"}, {4, "1002"}, {7, "2"}})}));
    // Answers for two file dialogs: the first names a file that was not written, which must give a
    // message and leave the label empty.
    ui.openFiles = {home.File("falta.txt"), previous};
    tab.BtAnteriorClick();
    EXPECT_NE(ui.LastText().find("falta.txt"), std::string::npos);
    EXPECT_EQ(tab.LbAnterior.Get(), "");
    tab.BtAnteriorClick();
    EXPECT_EQ(tab.LbAnterior.Get(), "anterior.txt (1 vínculos abertos)");
    tab.BtVerificarClick();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 5u);
    // Linha is empty because the missing link has no line in the present file. The value joins the
    // CPF and the course that were looked for.
    EXPECT_EQ(rows[4],
              "|42|4|Código do curso (e-MEC)|52998224724/1002|vínculo informado no censo anterior não "
              "encontrado (linha 3 do arquivo anterior)|");
    tab.sgVerificacaoDblClick(4);  // no record of this file to go to
    EXPECT_EQ(form.Table.Row(), 1);
}

TEST_F(CheckTabTest, ARulesFileThatCannotBeUsedStopsTheCheckWithItsLine) {
    TempFolder data;
    data.Write("Regras_Al2024.csv", "tipo,campo,regra,argumento,mensagem\n41,3,obrigatorio,,a\n41,99,cpf,,b\n");
    form.CommonSuiteFolder = data.Path();
    tab.BtVerificarClick();
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{
                              "Arquivo de regras Regras_Al2024.csv, linha 3: o registro 41 tem 23 campos; não há "
                              "campo 99."}));
    EXPECT_EQ(Rows().size(), 1u);
    // The panel has to come back after a refused check, or the officer could not try again.
    EXPECT_TRUE(tab.PanelEnabled.Get());

    // Back to the good rules, so that the year alone can cause the next message.
    form.CommonSuiteFolder = QUIRALTO_DATA_SOURCE_DIR;
    tab.EdAnoCenso.Set("24");
    tab.BtVerificarClick();
    EXPECT_EQ(ui.LastText(), "Ano do censo inválido: \"24\". Informe o ano com quatro dígitos.");
}

}  // namespace
}  // namespace quiralto::student::testing
