// The "Metabase" tab: the database export loaded, cleaned and saved, its
// codes, the look-ups and updates of the migration file, the preparation of
// the next census and the report of the database's own faults.
#include <regex>
#include <vector>

#include "common/grid_text.h"
#include "student/metabase_codes.h"
#include "student/metabase_report.h"
#include "tests/student/student_fixture.h"

namespace quiralto::student::testing {
namespace {

using quiralto::testing::Shown;

// Builds the export's text: the title line and then the rows, all ended by CRLF.
std::string Lines(const std::string& title, const std::vector<std::string>& rows) {
    std::string text = title + "\r\n";
    for (const auto& r : rows) text += r + "\r\n";
    return text;
}

// Column 0 the identifier, column 2 the INEP situation once cleaned, the race code before "RACA".
const std::string kTitles =
    "CD_ALUNO,NU_CPF_ALUNO,SIT_INEP,ST_ALUNO,DS_SITUACAO,DT_ANO_INGRES,CD_CURSO_MEC,CH_CUMPRIDA,CD_RACA,RACA,NM_CURSO";

class MetabaseTest : public StudentFixture {
protected:
    MetabaseTab& meta = form.metabase;
    StringGrid& exportGrid = form.metabase.SGMetaBase;
    StringGrid& table = form.sgAlunoAtual;

    // Takes the real route through the file dialog and the load button. The ui is cleared at the
    // end so that a test sees just the messages and requests of its own steps.
    void LoadExport(const std::vector<std::string>& rows, const std::string& titles = kTitles) {
        ui.openFiles.push_back(home.Write("SitacaoAtual2024.CSV", Lines(titles, rows)));
        meta.Button2Click();
        ui.Clear();
    }
    // A copy of all cells with the title row, taken to show that a refused operation changed
    // nothing.
    std::vector<std::vector<std::string>> ExportCells() const {
        std::vector<std::vector<std::string>> cells;
        for (int r = 0; r < exportGrid.RowCount(); ++r) cells.push_back(exportGrid.RowStrings(r));
        return cells;
    }
    // Finds the column by its title, so the tests do not depend on the order of kTitles.
    std::string ExportCell(std::string_view title, int row) const {
        return exportGrid.CellText(MetaColumn(exportGrid, title), row);
    }
};

// ---------------------------------------------------------------- codes

TEST(MetabaseCodes, SituationAndRaceTextsGiveTheirCodesTheLaterMatchWinning) {
    // A text may contain several known words, and the later rule decides: "Formado - Não
    // Concluído" gives 4, although "Formado" in the cleaning test below gives 6. An unknown text
    // such as "Sumido" gives an empty code, which cleaning turns into an error.
    const std::pair<std::string, std::string> situations[] = {
        {"Transferido de IES", "4"},      {"Matriculado em Mobilidade", "2"}, {"Formado - Não Concluído", "4"},
        {"Não Definido", "*"},            {"Cancelado", "4"},                 {"Trancado", "3"},
        {"Transferido de Campus", "2"},   {"Falecido", "7"},                  {"Jubilado", "4"},
        {"Sumido", ""},                   {"N\xE3o Definido", "*"},  // Windows code page
    };
    for (const auto& [text, code] : situations) EXPECT_EQ(SituationCode(text), code) << text;

    // An empty text and "Não declarada" both give 0. Accented names have to be known both in the
    // source's encoding and as single-byte text, as the two spellings of "Indígena" show.
    const std::pair<std::string, std::string> races[] = {
        {"Parda", "3"}, {"", "0"},        {"Branca", "1"},        {"Preta", "2"},
        {"Amarela", "4"}, {"Indígena", "5"}, {"Ind\xEDgena", "5"}, {"Não declarada", "0"},
    };
    for (const auto& [text, code] : races) EXPECT_EQ(RaceCode(text), code) << text;
}

// The fraction is cut off, not rounded: 123.75 gives 123 and "+7.9" gives 7. Empty text counts as
// 0, whereas a decimal comma, letters or a number as large as 1e30 give no value at all, so that a
// caller can tell them from zero.
TEST(MetabaseCodes, WorkloadsKeepTheirIntegerPart) {
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"123.75", "123"}, {"0.00", "0"}, {"", "0"},           {" 40 ", "40"},
        {"+7.9", "7"},     {"1,5", {}},   {"abc", {}},         {"1e30", {}},
    };
    for (const auto& [text, part] : cases) EXPECT_EQ(IntegerPartText(text), part) << text;
}

// ---------------------------------------------------------------- load, save, query

TEST_F(MetabaseTest, LoadingShowsTheRowCountAndAFailedLoadKeepsTheGrid) {
    LoadExport({"A1,111,,C,Matriculado,2023,,,,Parda,X"});
    // The title row is not counted: one student, although the grid has two rows.
    EXPECT_EQ(meta.GBMB.Get(), "Metabase - Alunos   -  # registros: 1");
    // Loading leaves the update panel closed; cleaning opens it.
    EXPECT_FALSE(meta.PAtualizar.Get());
    EXPECT_TRUE(meta.PanelEnabled.Get());

    ui.openFiles.push_back(home.File("nada.csv"));
    meta.Button2Click();
    EXPECT_EQ(ui.fileRequests.back().fileName, "SitacaoAtual2024.CSV");
    EXPECT_EQ(ui.fileRequests.back().filter, "Dados|*.csv");
    EXPECT_EQ(ui.fileRequests.back().initialFolder, home.File("bin"));
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Não foi possível abrir SitacaoAtual.CSV"});
    // The title row and the student of the first load are still there after the failure.
    EXPECT_EQ(exportGrid.RowCount(), 2);
}

TEST_F(MetabaseTest, SavingGoesBesideTheProgramOrElseToTheModuleFolder) {
    LoadExport({"A1,111,,C,Matriculado,2023,,,,Parda,X"});
    home.Write("bin/x", "");
    meta.Button16Click();
    EXPECT_EQ(ui.LastText(), "Salvo no diretório do executável :'\\MetaBaseAtualizado.csv");
    EXPECT_EQ(home.Read("bin/MetaBaseAtualizado.csv").substr(0, 9), "CD_ALUNO,");

    // A program folder that cannot be written.
    FixedFolders readOnly{home.File("Documentos"), QUIRALTO_DATA_SOURCE_DIR, home.File("local"), home.File("bin/x")};
    StudentForm other(ui, readOnly);
    other.ModuleFolder = home.File("modulo/");
    home.Write("modulo/y", "");
    // The second form gets the same grid, so the two saved files can be compared byte for byte.
    other.metabase.SGMetaBase = exportGrid;
    other.metabase.Button16Click();
    EXPECT_EQ(ui.LastText(), "Salvo em: " + home.File("modulo/MetaBaseAtualizado.csv"));
    EXPECT_EQ(home.Read("modulo/MetaBaseAtualizado.csv"), home.Read("bin/MetaBaseAtualizado.csv"));
}

// A typed key may be an RA or a CPF. The rows of RA 10 are from 2022, 2023 and 2026; the last is
// out of range, so 2023 wins and gives "Trancado".
TEST_F(MetabaseTest, TheSituationQueryShowsTheCurrentEntryOfAnRaOrACpf) {
    LoadExport({
        "10,11111111111,,C,Matriculado,2022,,,,,X",
        "10,11111111111,,C,Trancado,2023,,,,,X",
        "10,11111111111,,C,Formado,2026,,,,,X",  // after the academic year
        "20,22222222222,,C,Cancelado,2020,,,,,X",
    });
    const std::pair<std::string, std::string> cases[] = {
        {"1.0", "Trancado"}, {"222.222.222.22", "Cancelado"}, {"111.111.111.11", "Trancado"}, {"99", ""}};
    for (const auto& [typed, situation] : cases) {
        meta.EditRA1.Set(typed);
        // The dots go as soon as the text is set, before the button is clicked: "1.0" becomes the
        // RA 10.
        EXPECT_EQ(meta.EditRA1.Get().find('.'), std::string::npos);
        meta.Button5Click();
        // The unknown "99" comes after successful queries and must empty the result, not leave the
        // former one standing.
        EXPECT_EQ(meta.EdResult.Get(), situation) << typed;
    }
    meta.EditRA1.Set("10");
    meta.Button5Click();
    // The query also selects the row it used, here the 2023 entry.
    EXPECT_EQ(exportGrid.Row(), 2);
}

// ---------------------------------------------------------------- "Depurar"

TEST_F(MetabaseTest, CleaningKeepsOneCurrentRowPerStudentWithItsCodes) {
    // Ten of the 13 rows are weighed: the earlier A1, the one marked "*" and the one without
    // identifier drop out first. C1 and D1 are counted but not kept. Where two rows share a CPF,
    // the first goes if its link has ended (E1, code 4, gives way to E2); otherwise it stays and
    // the second goes (F1, code 2, outlives F2).
    LoadExport({
        "A1,111,,C,Matriculado,2022,100,10.50,,Parda,DIREITO",      // an earlier entry of A1
        "A1,111,,C,Matriculado,2023,100,20.75,,Parda,DIREITO",
        "B1,222,,C,Trancado,2023,200,,,Branca,MEDICINA",
        "*,333,,C,Matriculado,2023,200,,,Branca,MEDICINA",          // marked by an earlier run
        ",444,,C,Matriculado,2023,200,,,Branca,MEDICINA",           // no identifier
        "C1,555,,W,Não Definido,2024,300,0.00,,,ENGENHARIA",        // undefined, code W
        "D1,666,,I,Inativo,2024,300,5,,Preta,ALUNO NAO REGULAR",
        "E1,777,,4,Cancelado,2020,400,1,,Amarela,FISICA",           // same CPF as E2, ended: goes
        "E2,777,,C,Formado,2021,400,2,,Indígena,FISICA",
        "F1,888,,C,Matriculado,2022,500,3.99,,Branca,QUIMICA",      // same CPF as F2, still open: stays
        "F2,888,,C,Formado,2023,500,4,,Branca,QUIMICA",
        "G1,,,C,Matriculado,2022,500,1,,Branca,QUIMICA",            // no CPF: not the same as G2
        "G2,,,C,Matriculado,2022,500,1,,Branca,QUIMICA",
    });
    meta.BtDepurarClick();

    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, "AVISO");
    // The totals add up to the ten weighed rows, so they include the rows that are removed
    // afterwards: both E rows, both F rows, C1 and D1, the latter as the second "Desvinculado".
    EXPECT_EQ(ui.shown[0].text,
              "Concluído com ST_Aluno e LT_Raça atualizados!\rCursando    : 4\rMat.Trancada: 1\rDesvinculado: 2\r"
              "Trans. Int. : 0\rFormado     : 2\rNão Definido: 1\rHá 1 alunos com situação \"Não definido\" "
              "pendentes de renovação de matrícula.\rAguardar o início do ano letivo (aprox. 40 dias)");
    // Identifier, INEP situation, race code and workload. A1 shows the 2023 entry, with 20.75 cut
    // to 20; the empty workload of B1 becomes 0.
    const std::vector<std::vector<std::string>> expected = {
        {"A1", "2", "3", "20"}, {"B1", "3", "1", "0"}, {"E2", "6", "5", "2"},
        {"F1", "2", "1", "3"},  {"G1", "2", "1", "1"}, {"G2", "2", "1", "1"},
    };
    ASSERT_EQ(exportGrid.RowCount(), static_cast<int>(expected.size()) + 1);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        EXPECT_EQ((std::vector<std::string>{exportGrid.CellText(0, r), exportGrid.CellText(2, r),
                                            ExportCell("CD_RACA", r), ExportCell("CH_CUMPRIDA", r)}),
                  expected[i]);
    }
    EXPECT_EQ(meta.GBMB.Get(), "Metabase - Alunos   -  # registros: 6");
    EXPECT_TRUE(meta.PAtualizar.Get());
    // Back at 0, the busy state has been left as many times as it was entered.
    EXPECT_EQ(ui.busyDepth, 0);
}

// Years are judged against the census year: the 2023 entry of A1 stops the run under 2022 and
// passes under 2023. The entries of one RA must also rise by year. A year or workload that is not
// a number, an unknown situation and a missing RACA column stop the run too, where possible with
// the RA as an example.
TEST_F(MetabaseTest, CleaningStopsOnDataItCannotUseAndChangesNothing) {
    const struct {
        int year;
        std::vector<std::string> rows;
        std::string titles;
        std::string message;
    } cases[] = {
        {2022,
         {"A1,1,,C,Matriculado,2022,,,,,X", "A1,1,,C,Matriculado,2023,,,,,X", "B1,2,,C,Matriculado,2022,,,,,X"},
         kTitles,
         "Ano de ingresso 2023 não deve ser considerado. Corrigir!"},
        {2023,
         {"A1,1,,C,Matriculado,2022,,,,,X", "A1,1,,C,Matriculado,2023,,,,,X", "B1,2,,C,Matriculado,2022,,,,,X"},
         kTitles,
         ""},
        // The last row's year is checked like every other one.
        {2024, {"A1,1,,C,Matriculado,2022,,,,,X", "B1,2,,C,Matriculado,2025,,,,,X"}, kTitles,
         "Ano de ingresso 2025 não deve ser considerado. Corrigir!"},
        {2024, {"A1,1,,C,Matriculado,2025,,,,,X"}, kTitles, "Ano de ingresso 2025 não deve ser considerado. Corrigir!"},
        {2024,
         {"A1,1,,C,Matriculado,2023,,,,,X", "A1,1,,C,Matriculado,2022,,,,,X", "B1,2,,C,Matriculado,2022,,,,,X"},
         kTitles,
         "Ano de ingresso fora de ordem. Corrigir!\rOrdene por RA e ano de ingresso"},
        {2024, {"A1,1,,C,Matriculado,20x3,,,,,X", "B1,2,,C,Matriculado,2022,,,,,X"}, kTitles,
         "Ano de ingresso \"20x3\" não é um número. Corrigir!\rEx. RA: A1"},
        {2024, {"A1,1,,C,Matriculado,2022,,,,,X", "B1,2,,C,Sumido,2022,,,,,X"}, kTitles,
         "Situação não encontrada! Corrigir!\rEx. RA: B1"},
        {2024, {"A1,1,,C,Matriculado,2022,,\"1,5\",,,X"}, kTitles,
         "Carga horária \"1,5\" não é um número. Corrigir!\rEx. RA: A1"},
        {2024, {"A1,1,,C,Matriculado,2022,,,,,X"}, "CD_ALUNO,NU_CPF_ALUNO,SIT_INEP,ST_ALUNO,DS,DT_ANO_INGRES",
         "Esta tabela do Metabase não contém a coluna RACA."},
    };
    for (const auto& c : cases) {
        // Set before loading and cleaning, since the same rows are right or wrong depending on
        // this year.
        form.CensusYear = c.year;
        LoadExport(c.rows, c.titles);
        const auto before = ExportCells();
        meta.BtDepurarClick();
        // An empty message marks the case that must succeed. It leaves the titles, the later entry
        // of A1 and B1, and skips the checks for a refusal.
        if (c.message.empty()) {
            EXPECT_EQ(exportGrid.RowCount(), 3);  // the 2023 entry of A1 stays
            EXPECT_EQ(ExportCell("DT_ANO_INGRES", 1), "2023");
            continue;
        }
        EXPECT_EQ(ui.Texts(), std::vector<std::string>{c.message});
        // The whole grid is compared, so codes written to earlier rows before the bad row was
        // reached would show up here.
        EXPECT_EQ(ExportCells(), before) << c.message;
        // A refused cleaning must not open the update panel, as the grid has no INEP situations
        // yet.
        EXPECT_FALSE(meta.PAtualizar.Get());
        EXPECT_EQ(ui.busyDepth, 0);
    }
}

// ---------------------------------------------------------------- "Confere CD e-MEC"

TEST_F(MetabaseTest, CourseCodesOfTheCurrentEntryAreCheckedExceptTransfersAndAreaOfEntryCourses) {
    // Code 900 now belongs to an area-of-entry course. RA 40 has it in the export and 100 in the
    // migration file, a difference that must not be reported.
    form.update.Areas.entries.push_back({"ABI", {"900"}, "901", 1200});
    LoadTable(MigrationText(
        "40", {
                  Record("41", {{4, "1"}}), Record("42", {{2, "10"}, {4, "100"}}),  // right in the current entry
                  Record("41", {{4, "2"}}), Record("42", {{2, "20"}, {4, "100"}}),  // wrong
                  Record("41", {{4, "3"}}), Record("42", {{2, "30"}, {4, "100"}, {7, "5"}}),  // transfer: not checked
                  Record("42", {{2, "30"}, {4, "300"}}), Record("41", {{4, "4"}}),
                  Record("42", {{2, "40"}, {4, "100"}}),                            // area-of-entry code
                  Record("41", {{4, "5"}}), Record("42", {{2, "50"}, {4, "100"}}),  // empty code in the database
                  Record("41", {{4, "6"}}), Record("42", {{2, "60"}, {4, "100"}}),  // not in the database
              }));
    // RA 10 has 200 in 2020 and 100 in 2022: the later entry counts, and the blanks around its
    // code are ignored. RA 30 likewise goes by 300 from 2023, which agrees with his second record
    // 42. That leaves RA 20, with 200 against 100.
    LoadExport({
        "10,1,,C,Matriculado,2020,200,,,,X", "10,1,,C,Matriculado,2022, 100 ,,,,X",
        "20,2,,C,Matriculado,2022,200,,,,X", "30,3,,C,Matriculado,2022,999,,,,X",
        "30,3,,C,Matriculado,2023,300,,,,X", "40,4,,C,Matriculado,2022,900,,,,X",
        "50,5,,C,Matriculado,2022,,,,,X",
    });
    // The line already in the errors memo shows that RAs are appended and earlier reports kept.
    form.errors.MmErros2.SetLines({"relatório"});
    meta.btCodigoeMECClick();
    EXPECT_EQ(form.errors.MmErros2.Lines(), (std::vector<std::string>{"relatório", "20"}));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text,
              "Concluído! \r\rTotal de alunos com código eMEC errados: 1\rLista de RAs na aba \"Erros\"");
    EXPECT_EQ(ui.shown[0].caption, "AVISO");

    // These titles lack CD_CURSO_MEC, so there is nothing to compare, and one message replaces the
    // check.
    LoadExport({"10,1,,C,Matriculado,2020,,,,,X"}, "CD_ALUNO,NU_CPF_ALUNO,SIT_INEP,ST_ALUNO,DS,DT_ANO_INGRES");
    meta.btCodigoeMECClick();
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Esta tabela do Metabase não contém a coluna com código e-MEC"});
}

// ---------------------------------------------------------------- "Atualizar"

class SituationUpdateTest : public MetabaseTest {
protected:
    // Rows: 1-2 CPF 111, 3-5 CPF 222 with a transfer, 6-7 CPF 333 already graduated, 8-9 CPF 444,
    // 10-11 CPF 555 with its workload complete. In a record 42, field 13 ends with the year of
    // entry, field 56 is the course's workload and field 57 the part completed. Export identifiers
    // such as S1 differ from the RAs, so the rows have to be paired by CPF.
    void SetUp() override {
        LoadTable(
            MigrationText("40", {
                                    Record("41", {{4, "111"}, {7, "0"}}),
                                    Record("42", {{2, "1"}, {7, "2"}, {13, "012022"}, {56, "3000"}, {57, "100"}}),
                                    Record("41", {{4, "222"}, {7, "1"}}),
                                    Record("42", {{2, "2"}, {7, "5"}, {13, "012019"}, {56, "3000"}, {57, "900"}}),
                                    Record("42", {{2, "2"}, {7, "2"}, {13, "012023"}, {56, "3000"}, {57, "200"}}),
                                    Record("41", {{4, "333"}, {7, "1"}}),
                                    Record("42", {{2, "3"}, {7, "6"}, {13, "012021"}, {56, "3000"}, {57, "300"}}),
                                    Record("41", {{4, "444"}, {7, "1"}}),
                                    Record("42", {{2, "4"}, {7, "2"}, {13, "012020"}, {56, "3000"}, {57, "400"}}),
                                    Record("41", {{4, "555"}, {7, "1"}}),
                                    Record("42", {{2, "5"}, {7, "2"}, {13, "012021"}, {56, "3000"}, {57, "3000"}}),
                                }));
        // As "Depurar" leaves it: the INEP situation in column 2.
        LoadExport({
            "S1,111,6,C,Formado,2022,,2500.9,3,Parda,X",  "S2,222,6,C,Formado,2023,,2500,1,Branca,X",
            "S3,333,6,C,Formado,2021,,2500,1,Branca,X",   "S4,444,6,C,Formado,2021,,2500,1,Branca,X",
            "S5,555,6,C,Formado,2021,,2500,1,Branca,X",   "S9,999,6,C,Formado,2021,,2500,1,Branca,X",
            "S1,111,4,C,Cancelado,2022,,2500.9,3,Parda,X", "S4,444,4,C,Cancelado,2021,,2500,1,Branca,X",
        });
        // Loading leaves the panel closed, and "Depurar" is not run here, so it is opened by hand.
        meta.PAtualizar.Set(true);
    }
    // Takes the field before the row, in the same order as CellText.
    std::string Field(int field, int row) const { return table.CellText(field, row); }
};

// S1 and S2 are updated, S3 only when overwriting. S4 is held back by his year of entry (2021 in
// the export, 012020 in the file), S5 has nothing to complete, and S9 is not in the file and makes
// up the one case not found.
TEST_F(SituationUpdateTest, GraduatesGetTheirWorkloadCompletedAndTheRestIsReported) {
    for (const bool overwrite : {false, true}) {
        // Called again by hand so that the second pass starts from fresh data; GoogleTest itself
        // runs it once, before the test. It does not empty the memo, which is cleared next.
        SetUp();
        form.search.MmExtracao.Clear();
        meta.CBSit.Set(5);  // "6-Formado"
        meta.RBSobrescrever.Set(overwrite);
        meta.BtSitClick();

        // A graduate's workload is raised to the full 3000 of field 56, not to the 2500.9 of the
        // export, and field 9 becomes 1.
        EXPECT_EQ(Field(7, 2) + "/" + Field(57, 2) + "/" + Field(9, 2), "6/3000/1");  // S1
        EXPECT_EQ(Field(7, 1), "3");                                                 // race from the export
        // A record with situation 5 is left alone; the update goes to the record 42 after it.
        EXPECT_EQ(Field(7, 4) + "/" + Field(57, 4), "5/900");                        // S2's transfer record
        EXPECT_EQ(Field(7, 5) + "/" + Field(57, 5) + "/" + Field(9, 5), "6/3000/1"); // S2's new course
        EXPECT_EQ(Field(7, 3), "1");
        // A student who already has situation 6 is touched only with overwriting on; his workload
        // then goes from 300 to 3000.
        EXPECT_EQ(Field(57, 7), overwrite ? "3000" : "300");                         // S3 already graduated
        EXPECT_EQ(Field(7, 9) + "/" + Field(57, 9), "2/400");                        // S4: year of entry differs
        EXPECT_EQ(Field(7, 11), "2");                                                // S5: workload complete
        const std::string count = overwrite ? "3" : "2";
        ASSERT_EQ(ui.shown.size(), 2u);
        EXPECT_EQ(ui.shown[0].text, "Concluído!\rCasos atualizados: " + count +
                                        "\rCasos do Metabase não encontrados arquivo de migração: 1");
        EXPECT_EQ(ui.shown[0].caption, "AVISO");
        EXPECT_EQ(ui.shown[1].text,
                  "Alunos com ano de ingresso desatualizado no Censo. Possivelmente casos de Trans. Interna: \r4\r\n");
        // The clipboard receives the RAs from the second message: 4, the RA of S4, not his
        // identifier in the export.
        EXPECT_EQ(ui.clipboard, "4\r\n");
        const MemoModel& memo = form.search.MmExtracao;
        EXPECT_EQ(memo.Line(0), "40|1234");
        // The header, two rows for S1, three for S2 and, when overwriting, two for S3: updated
        // students are copied with their whole block.
        EXPECT_EQ(memo.LineCount(), 1 + 2 + 3 + (overwrite ? 2 : 0));
        EXPECT_FALSE(form.MigrationSaved());
        EXPECT_FALSE(form.FoundMemoSaved());
        EXPECT_TRUE(meta.PAtualizar.Get());
        // Progress ends at 100% with the same number of cases as the message.
        EXPECT_EQ(meta.LBM.Get(), "Proc.: 100.00% - Casos: " + count);
    }
}

// With situation 4 the year is not compared: S4 is updated although 2021 and 012020 differ, so
// there is no second message about years.
TEST_F(SituationUpdateTest, UnlinkedStudentsTakeTheLargerWorkloadWhateverTheirYearOfEntry) {
    meta.CBSit.Set(3);  // "4-Desvinculado do curso"
    meta.BtSitClick();
    // The workload comes from the export here: 2500.9 is cut to 2500 and replaces the smaller 100.
    // Field 9 stays empty, unlike for graduates.
    EXPECT_EQ(Field(7, 2) + "/" + Field(57, 2) + "/" + Field(9, 2), "4/2500/");
    EXPECT_EQ(Field(7, 9) + "/" + Field(57, 9), "4/2500");
    EXPECT_EQ(ui.shown.size(), 1u);
    // This clipboard text lists identifiers of the export, not RAs.
    EXPECT_EQ(ui.clipboard, "Alunos atualizados: \rS1\r\nS4\r\n");
}

// ---------------------------------------------------------------- "Atualiza Cor/Raça"

TEST_F(MetabaseTest, RaceCodesComeFromTheLastExportRowOfTheRa) {
    // Four students, of whom one can change: RA 10 has race code 0 and a declared code in the
    // export. RA 20 has 0 there too, RA 30 is declared already, and RA 40 is missing.
    LoadTable(MigrationText(
        "40", {
                  Record("41", {{4, "1"}, {7, "0"}}), Record("42", {{2, "10"}}), Record("41", {{4, "2"}, {7, "0"}}),
                  Record("42", {{2, "20"}}),                                      // not declared in the database either
                  Record("41", {{4, "3"}, {7, "1"}}), Record("42", {{2, "30"}}),  // declared already
                  Record("41", {{4, "4"}, {7, "0"}}), Record("42", {{2, "40"}}),  // not in the database
              }));
    LoadExport({"10,1,2,C,Matriculado,2022,,,2,Preta,X", "10,1,2,C,Matriculado,2023,,,3,Parda,X",
                "20,2,2,C,Matriculado,2022,,,0,,X", "30,3,2,C,Matriculado,2022,,,4,Amarela,X"});
    meta.Button18Click();
    // Field 7 of the four records 41 read in one go: RA 10 took 3 from his later row, not 2 from
    // the earlier, and RA 30 kept his 1 although the export says 4.
    EXPECT_EQ(table.CellText(7, 1) + table.CellText(7, 3) + table.CellText(7, 5) + table.CellText(7, 7), "3010");
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Concluído!\rCasos atualizados: 1"});
    // The header and the two rows of the one student changed.
    EXPECT_EQ(form.search.MmExtracao.LineCount(), 3);
    EXPECT_FALSE(form.MigrationSaved());
}

// ---------------------------------------------------------------- "Gerar Desatualizado"

TEST_F(MetabaseTest, TheNextCensusKeepsTheOpenLinksAndClearsTheYearlyFields) {
    // A keeps his link. B loses the transfer record, C his only link and D both of his, so C and D
    // go altogether. F's "07" is read as the number 7 and ends his link as well.
    const std::vector<std::string> file = {
        Record("41", {{3, "A"}}),
        Record("42", {{2, "1"},
                      {7, "2"},
                      {8, "X"},
                      {24, "1"},
                      {30, "9"},
                      {40, "1"},
                      {47, "1"},
                      {55, "1"},
                      {58, ""},
                      {60, "7"},
                      {61, "8"}}),
        Record("41", {{3, "B"}}),
        Record("42", {{2, "2"}, {7, "5"}}),
        Record("42", {{2, "2"}, {7, "2"}, {58, "1"}}),
        Record("41", {{3, "C"}}),
        Record("42", {{2, "3"}, {7, "6"}}),
        Record("41", {{3, "D"}}),
        Record("42", {{2, "4"}, {7, "5"}}),
        Record("42", {{2, "4"}, {7, "4"}}),
        Record("41", {{3, "E"}}),
        Record("42", {{2, "5"}, {7, "6"}}),
        Record("42", {{2, "5"}, {7, "2"}}),
        Record("41", {{3, "F"}}),
        Record("42", {{2, "6"}, {7, "07"}}),
    };
    LoadTable(MigrationText("40", file));
    ui.answers = {Answer::No};
    meta.BtDesatualizarClick();
    EXPECT_EQ(ui.shown.at(0).text, "Confirme que deseja modificar o arquivo de migração.\rIrá zerar vários campos");
    // Answering No leaves the title row and all 15 records in place.
    EXPECT_EQ(table.RowCount(), 16);

    ui.answers = {Answer::Yes};
    meta.BtDesatualizarClick();
    std::vector<std::string> rows;
    for (int r = 1; r < table.RowCount(); ++r)
        rows.push_back(table.CellText(1, r) + ":" + table.CellText(table.CellIs(1, r, "41") ? 3 : 7, r));
    // E graduated in one course and goes on in the other: only the ended link goes.
    EXPECT_EQ(rows, (std::vector<std::string>{"41:A", "42:2", "41:B", "42:2", "41:E", "42:2"}));
    // Joins the chosen fields of a row, with a bar after each, so that empty values show up as
    // bars side by side.
    const auto fields = [&](int row, std::initializer_list<int> list) {
        std::string out;
        for (int f : list) out += table.CellText(f, row) + "|";
        return out;
    };
    // Read in pairs: 24, 40, 47 and 58 are now 0; 8, 30, 55 and 60 are empty; 61 keeps its 8.
    // Field 58 was empty before, so the 0 is filled in.
    EXPECT_EQ(fields(2, {8, 24, 30, 40, 47, 55, 58, 60, 61}), "|0||0|0||0||8|");
    // B's field 58 had a value and keeps it: the 0 is for empty fields.
    EXPECT_EQ(fields(4, {58}), "1|");
    EXPECT_FALSE(form.MigrationSaved());
    EXPECT_EQ(form.LbRegistro.Get(), "Nr Registros: 6    -    Nr Alunos: 3");
}

// The situations have to be checked before anything is changed. B's ended link would otherwise be
// gone and field 24 of the first student reset, yet the table keeps its five rows and the file
// still counts as saved.
TEST_F(MetabaseTest, TheNextCensusRefusesASituationThatIsNotANumber) {
    LoadTable(MigrationText("40", {Record("41", {{3, "A"}}), Record("42", {{2, "9"}, {7, "x"}, {24, "1"}}),
                                   Record("41", {{3, "B"}}), Record("42", {{2, "8"}, {7, "6"}})}));
    ui.answers = {Answer::Yes};
    meta.BtDesatualizarClick();
    EXPECT_EQ(ui.LastText(), "A situação \"x\" do aluno de RA 9 não é um número. Corrigir!");
    EXPECT_EQ(table.RowCount(), 5);
    EXPECT_EQ(table.CellText(24, 2), "1");
    EXPECT_TRUE(form.MigrationSaved());
}

// ---------------------------------------------------------------- "Corrigir Base DAA"

const std::string kPersonalTitles =
    "ID,NM_CURSO,NM_CIDADE_NASC,CD_CIDADE_NASC,LT_NACIONALIDADE,NU_DOC_ESTRANGEIRO,NM_PAIS_NASC,TP_ESCOLA,"
    "DEFICIENCIA_INEP,OPCAO_COTAS_INGRESSO,CD_RACA,RACA";

// A student may fall into several sections, so nine cases come from seven: P1 lacks both city and
// school type, P2 both IBGE code and school type, and P3 to P7 have one fault each. OK1 has none.
TEST_F(MetabaseTest, TheDatabaseReportCountsEverySectionAndItsTotalIsTheirSum) {
    LoadExport(
        {
            "OK1,DIREITO,Recife,2611606,B,,BRASIL,1,,,1,Branca",
            "P1,DIREITO,,,B,,BRASIL,,,,1,Branca",                        // no city, no school type
            "P2,DIREITO,Recife,,B,,BRASIL,,,,1,Branca",                  // no IBGE code, no school type
            "P3,DIREITO,,,E,,ARGENTINA,,,,1,Branca",                     // foreign without document
            "P4,DIREITO,Recife,1,E,X9,BRASIL,,,,1,Branca",               // born in Brazil, not Brazilian-born
            "P5,DIREITO,Recife,1,B,,BRASIL,1,,Cotas para PcD,1,Branca",  // quota without disability
            "P6,DIREITO,Recife,1,B,,BRASIL,1,,Cotas Negro,1,Branca",     // quota for black students, white
            "P7,DIREITO,Recife,1,B,,BRASIL,1,,Cotas Negro,0,Parda",      // race code not declared
            "N1,ALUNO NAO REGULAR,,,B,,BRASIL,,,,0,",                    // not a regular student
        },
        kPersonalTitles);
    meta.Button9Click();

    const std::string& report = ui.clipboard;
    EXPECT_EQ(report.find("N1"), std::string::npos);
    // N1 is taken out of the grid itself, not merely left out of the report: the titles and eight
    // students remain.
    EXPECT_EQ(exportGrid.RowCount(), 9);
    int sum = 0;
    int sections = 0;
    // Picks the number out of headings such as "(2 casos):", so that the announced total is
    // checked against the printed sections.
    const std::regex count("\\((\\d+) casos\\):");
    for (auto it = std::sregex_iterator(report.begin(), report.end(), count); it != std::sregex_iterator(); ++it) {
        sum += std::stoi((*it)[1]);
        ++sections;
    }
    // Eight sections, one with two cases and seven with one, which makes 9.
    EXPECT_EQ(sections, 8);
    EXPECT_EQ(sum, 9);
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Total de casos encontrados e copiados para o clipboard: 9"});
    // A section is a heading with its count, followed by one identifier per line in the order of
    // the grid.
    EXPECT_NE(report.find("\r\nBrasileiros sem tipo de escola (2 casos):\r\nP1\r\nP2\r\n"), std::string::npos)
        << report;
    EXPECT_NE(report.find("\r\nCor/raça \"não declarado\" (1 casos):\r\nP7\r\n"), std::string::npos);
    EXPECT_TRUE(
        report.ends_with("Alunos com inconsitência no CPF só serão encontrados na ocasião de envio para o INEP"));
}

// Of the columns the report looks at, this grid has the city of birth and the nationality. That is
// enough for one section; the others are missing from the text entirely, not shown with a count of
// 0.
TEST(DatabaseReport, SectionsWhoseColumnsAreMissingAreLeftOut) {
    StringGrid g;
    g.SetColCount(3);
    g.AppendRow({"ID", "NM_CIDADE_NASC", "LT_NACIONALIDADE"});
    g.AppendRow({"X1", "", "B"});
    // Marks row 0 as the title row, leaving X1 as the one student.
    g.SetFixedRows(1);
    const DatabaseReport report = BuildDatabaseReport(g);
    EXPECT_EQ(report.total, 1);
    // The whole text is compared, so the closing notice has to follow the last section, whatever
    // the number of sections.
    EXPECT_EQ(report.text,
              "\r\nBrasileiros sem cidade de nascimento (1 casos):\r\nX1\r\n"
              "\r\n\r\nMesmo que o aluno teve a matrícula cancelada, ele deve ser informado ao Censo do INEP!"
              "\r\nEstes foram os casos detectados no momento, mas ainda podem haver outros casos com cadastro "
              "inconsistente.\r\nAlunos com inconsitência no CPF só serão encontrados na ocasião de envio para o INEP");
}

}  // namespace
}  // namespace quiralto::student::testing
