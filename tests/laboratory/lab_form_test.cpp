// The laboratory window's form: start-up, open, save, clear and close with
// their questions and notices, and the detail view that follows the cursor.
#include <filesystem>

#include "common/file_io.h"
#include "common/form/detail_grid.h"
#include "tests/laboratory/lab_fixture.h"

namespace quiralto::laboratory::testing {
namespace {

using Lines = std::vector<std::string>;

// Rows 1-3 QUÍMICA (empty code, town 3136702 of the town table, links 1001
// and 1002), 4-5 FÍSICA (a town not in the table, link 1004).
const std::vector<std::string> kLabs = {Record("11", {{2, "QUÍMICA"}, {18, "3136702"}}), Link("1001"), Link("1002"),
                                        Record("11", {{2, "FÍSICA"}, {3, "77"}, {18, "9999999"}}), Link("1004")};

class LabFormTest : public LabFixture {
protected:
    // Starts the form as the window does, with the course list in the settings.
    void StartUp() {
        home.Write("Documentos/Quiralto/config.ini",
                   "[IES]\r\nCodigo=1234\r\nDir eMEC=" + home.File("Cursos") + "\r\nArq eMEC=cursos.csv\r\n");
        home.Write("Cursos/cursos.csv", std::string(kCourseList) + "1005,Bacharelado,ZERO,ARTES,Centro,,,,,,\r\n");
        form.FormShow();
    }
    // Opens the file through the dialog, as the officer does.
    void OpenFile(const std::string& text) {
        ui.openFiles.push_back(home.Write("Documentos/Quiralto/Laboratorio/Migracao/labs.txt", text));
        form.BtLerCursosClick();
    }
    std::string Value(int detailRow) const { return form.sgParte1.CellText(kValueColumn, detailRow); }
};

TEST_F(LabFormTest, StartsOnTheCourseListWithTheLayoutsFirstLineAsItsFixedRow) {
    StartUp();
    EXPECT_TRUE(ui.shown.empty()) << ui.LastText();
    EXPECT_EQ(form.Caption.Get(), "Quiralto:  Laboratório - IES 1234");
    EXPECT_EQ(form.PageIndex.Get(), TabCursos);
    EXPECT_EQ(form.MigrationFolder, home.File("Documentos/Quiralto/Laboratorio/Migracao"));
    EXPECT_TRUE(DirectoryExists(form.MigrationFolder));
    EXPECT_EQ(form.sgParte1.FixedRows(), 1);
    EXPECT_EQ(form.sgParte1.CellText(1, 0), "Tipo de registro");
    EXPECT_EQ(form.sgParte1.CellText(1, 17), "Município (código IBGE)");
    // Five columns of the list and two for the count; the course whose modality says ZERO is gone.
    EXPECT_EQ(sgCursosEmec.ColCount(), kCourseGridColumns);
    EXPECT_EQ(sgCursosEmec.RowCount(), 6);
    EXPECT_EQ(sgCursosEmec.CellText(0, 5), "1004");
}

TEST_F(LabFormTest, WithoutItsLayoutTheProgramSaysSoAndGoesOn) {
    const FixedFolders noLayout{home.File("Documentos"), home.File("dados"), home.File("local"), home.File("bin")};
    LaboratoryForm bare(ui, noLayout);
    home.Write("Documentos/Quiralto/config.ini", "[IES]\r\nCodigo=1234\r\n");
    // A town table with a line no record could ever match.
    home.Write("dados/Municipios.csv", "Código IBGE,Município\r\n3136702,Juiz de Fora\r\n313670,Juiz\r\n");
    bare.FormShow();
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[0].text, "Arquivo de leiaute não encontrado! Reinstale o programa.");
    EXPECT_EQ(ui.shown[0].caption, "AVISO");
    EXPECT_EQ(ui.shown[1].text, "A tabela de municípios " + home.File("dados/Municipios.csv") +
                                    " tem 1 linha(s) ignorada(s): cada linha deve ter o código IBGE de sete dígitos e "
                                    "o nome do município.");
    EXPECT_EQ(bare.detail.Towns.names.size(), 1u);
    EXPECT_EQ(bare.PageIndex.Get(), TabCursos);
    EXPECT_EQ(bare.sgCursosEmec.ColCount(), kCourseGridColumns);
}

TEST_F(LabFormTest, OpeningFillsEmptyCodesCountsAndShowsTheFirstLaboratory) {
    StartUp();
    OpenFile(MigrationText("10", kLabs));
    EXPECT_TRUE(ui.shown.empty()) << ui.LastText();
    EXPECT_EQ(form.LbArquivo.Get(), "labs.txt");
    EXPECT_EQ(form.LbRegistro.Get(), "Nr Registros: 5    -    Nr Laboratóris: 2");
    EXPECT_EQ(sgLab.CellText(3, 1), "0");
    EXPECT_EQ(sgLab.CellText(3, 4), "77");
    EXPECT_TRUE(form.MigrationSaved());  // the filled codes are not the officer's change
    EXPECT_EQ(sgLab.Row(), 1);
    EXPECT_EQ(Value(1), "QUÍMICA");
    EXPECT_EQ(Value(17), "Juiz de Fora");
    EXPECT_EQ(sgLab.CellText(18, 1), "3136702");  // the table keeps the code

    // What cannot be read is said, and the table stays as it was.
    ui.openFiles.push_back(home.File("nada.txt"));
    form.BtLerCursosClick();
    EXPECT_EQ(ui.Texts(), Lines{"Erro ao abrir o arquivo! Incompatível!"});
    EXPECT_EQ(ui.shown[0].caption, "Erro");
    EXPECT_EQ(sgLab.RowCount(), 6);
    EXPECT_EQ(form.CurrentFileName, "labs.txt");
}

TEST_F(LabFormTest, SavingWritesTheHeaderWholeLaboratoriesAndLinksAsTypeAndCourse) {
    StartUp();
    OpenFile(
        MigrationText("10", {Record("11", {{2, "QUÍMICA"}}), "12|1001|sobra", Record("11", {{2, "FÍSICA"}})}, "999"));
    ui.saveFiles.push_back(home.File("saida.txt"));
    form.BtSalvarCursoClick();
    EXPECT_EQ(home.Read("saida.txt"), MigrationText("10", {Record("11", {{2, "QUÍMICA"}, {3, "0"}}), "12|1001",
                                                           Record("11", {{2, "FÍSICA"}, {3, "0"}})}));
    EXPECT_EQ(form.CurrentFileName, home.File("saida.txt"));
    EXPECT_EQ(form.MigrationFolder, home.Path());
}

TEST_F(LabFormTest, ALinkRowShowsItsLaboratoryAndMovesTheCourseList) {
    StartUp();
    OpenFile(MigrationText("10", kLabs));
    const struct {
        const char* what;
        int col, row;
        const char* name;
        const char* town;
        int courseRow;  // the course list's current row afterwards
        int detailRow;  // the field under the cursor
    } cases[] = {
        {"a laboratory shows itself", 2, 4, "FÍSICA", "9999999", 1, 1},
        {"a link shows the laboratory above it and finds its course", 2, 3, "QUÍMICA", "Juiz de Fora", 2, 1},
        {"the detail follows the field under the cursor", 18, 5, "FÍSICA", "9999999", 5, 17},
    };
    for (const auto& c : cases) {
        form.SelectCell(c.col, c.row);
        EXPECT_EQ(Value(1), c.name) << c.what;
        EXPECT_EQ(Value(17), c.town) << c.what;
        EXPECT_EQ(sgCursosEmec.Row(), c.courseRow) << c.what;
        EXPECT_EQ(form.sgParte1.Row(), c.detailRow) << c.what;
    }
    // A click on a detail line puts the main grid's cursor on that field of the laboratory.
    detail.sgParte1SelectCell(5);
    EXPECT_EQ(sgLab.Col(), 6);
    EXPECT_EQ(sgLab.Row(), 4);
    EXPECT_TRUE(ui.shown.empty()) << ui.LastText();
}

TEST_F(LabFormTest, LaboratoryRowsArePaleYellowAndNothingElseIs) {
    StartUp();
    OpenFile(MigrationText("10", kLabs));
    EXPECT_EQ(detail.sgLabDrawCell(2, 1), 0xFFFF80u);
    EXPECT_EQ(detail.sgLabDrawCell(20, 4), 0xFFFF80u);
    EXPECT_EQ(detail.sgLabDrawCell(2, 2), std::nullopt);
    EXPECT_EQ(detail.sgLabDrawCell(0, 1), std::nullopt);
    EXPECT_EQ(detail.sgLabDrawCell(2, 0), std::nullopt);
}

TEST_F(LabFormTest, AClearAsksOnlyOverUnsavedWork) {
    StartUp();
    // Nothing loaded, nothing changed: nothing to ask about.
    form.BtLimparClick();
    EXPECT_TRUE(ui.shown.empty()) << ui.LastText();

    OpenFile(MigrationText("10", kLabs));
    sgLab.SetCell(2, 1, "LAB EDITADO");
    links.MmMigracao.SetLines({"10|1234", Lab("QUÍMICA")});
    associate.MmLabs2.SetLines({"10|1234"});
    ui.Clear();
    ui.answers = {Answer::No};
    form.BtLimparClick();
    EXPECT_EQ(ui.Texts(), Lines{"Tem dados não salvos, deseja salvar?"});
    EXPECT_EQ(sgLab.RowCount(), 1);
    EXPECT_EQ(form.LbArquivo.Get(), "");
    EXPECT_EQ(form.LbRegistro.Get(), "");
    EXPECT_EQ(Value(1), "");
    EXPECT_TRUE(links.MmMigracao.Empty());
    EXPECT_TRUE(associate.MmLabs1.Empty());
    EXPECT_EQ(associate.MmLabs2.Lines(), Lines{"10|1234"});  // kept until the next "Associar"
    // Nothing on show any more: a click shows nothing.
    form.SelectCell(1, 1);
    EXPECT_EQ(Value(1), "");

    // Saved and cleared: the next clear asks nothing.
    ui.Clear();
    form.BtLimparClick();
    EXPECT_TRUE(ui.shown.empty()) << ui.LastText();
}

TEST_F(LabFormTest, OnlyEditedCellsMakeClosingOrOpeningAsk) {
    StartUp();
    OpenFile(MigrationText("10", kLabs));
    EXPECT_TRUE(form.FormClose());
    EXPECT_TRUE(ui.shown.empty()) << ui.LastText();

    detail.sgLabValidateEntry(2, 1, "QUÍMICA");  // the same text: no change
    EXPECT_TRUE(form.FormClose());
    detail.sgLabValidateEntry(2, 1, "QUÍMICA ORGÂNICA");
    EXPECT_FALSE(form.MigrationSaved());

    const struct {
        const char* what;
        Answer answer;
        std::optional<std::string> saveAs;
        bool closes;
    } cases[] = {
        {"Cancel stays", Answer::Cancel, std::nullopt, false},
        {"a Yes whose save is cancelled stays", Answer::Yes, std::nullopt, false},
        {"No closes", Answer::No, std::nullopt, true},
        {"a Yes saves and stays, as in the other modules", Answer::Yes, home.File("salvo.txt"), false},
    };
    for (const auto& c : cases) {
        ui.Clear();
        ui.answers = {c.answer};
        if (c.answer == Answer::Yes) ui.saveFiles = {c.saveAs};
        EXPECT_EQ(form.FormClose(), c.closes) << c.what;
        EXPECT_EQ(ui.Texts(), Lines{"Tem dados não salvos, deseja salvar?"}) << c.what;
        EXPECT_EQ(ui.shown[0].buttons, Buttons::YesNoCancel) << c.what;
    }
    EXPECT_NE(home.Read("salvo.txt").find("QUÍMICA ORGÂNICA"), std::string::npos);
    ui.Clear();
    EXPECT_TRUE(form.FormClose());
    EXPECT_TRUE(ui.shown.empty()) << ui.LastText();

    // Opening another file over an edit asks too; a cancelled save keeps the table.
    detail.sgLabValidateEntry(2, 4, "FÍSICA II");
    ui.Clear();
    ui.answers = {Answer::Yes};
    ui.saveFiles = {std::nullopt};
    OpenFile(MigrationText("10", {Record("11", {{2, "OUTRO"}})}));
    EXPECT_EQ(ui.Texts(), Lines{"Tem dados não salvos, deseja salvar?"});
    EXPECT_EQ(sgLab.CellText(2, 4), "FÍSICA II");
}

}  // namespace
}  // namespace quiralto::laboratory::testing
