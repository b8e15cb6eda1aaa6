// The tabs that change the table from lists and from the staff data
// ("Atualização", "Cursos/Lista", "Dados", "Associar Departamento") and the
// INEP window, through their handlers.
#include "common/file_io.h"
#include "teacher/inep_form.h"
#include "tests/teacher/teacher_fixture.h"

namespace quiralto::teacher::testing {
namespace {

// Under the title row these become table rows 1 to 3: ANA, her link to course 100, and BIA without
// a link. A 32 record belongs to the 31 record above it, and field n is read back as column n.
const std::vector<std::string> kTeachers = {
    Record("31", {{2, "A1"}, {3, "ANA"}, {4, "11111111111"}, {7, "0"}, {23, "6"}, {25, "1"}, {26, "1"}}),
    Record("32", {{2, "100"}}),
    Record("31", {{2, "B1"}, {3, "BIA"}, {4, "22222222222"}, {7, "6"}, {23, "5"}, {25, "0"}, {26, "4"}, {31, "1"}}),
};

// The CPF2 title makes loading drop the x column before it, so user and race end up in columns 17
// and 18. ANA's race is a known one and BIA's is not, which lets one update show both outcomes.
const char* kStaff =
    "MATRICULA,NOME COMPLETO,CPF,CPF2,a,b,c,d,e,f,SIGLA,ADMISSAO,RESCISAO,x,x,x,x,x,USUARIO E-MAIL,LT_RACA\r\n"
    "M1,ANA,x,111.111.111-11,,,,,,,DEP-A,01/01/2010,Nulo,,,,,,,PARDA\r\n"
    "M2,BIA,x,22222222222,,,,,,,DEP-B,20/12/2024,,,,,,,bia@ies,AZUL\r\n";

// Each test starts with the three records opened and the table marked saved. Dialogs and questions
// are answered from queues in `ui`, so an answer must be queued before the click that uses it. The
// staff data goes into `form.staff`, which the INEP window is given and the tabs read.
class StaffTabsTest : public TeacherFixture {
protected:
    StaffTabsTest() { Open(kTeachers); }
    // Loads the staff export as the INEP window's button does.
    void LoadStaff(InepForm& inep) {
        ui.openFiles.push_back(home.Write("Migracao/tarvina.csv", kStaff));
        inep.BtArquivoTarvinaClick();
    }
};

TEST_F(StaffTabsTest, ListUpdatesMarkTheTableUnsavedAndShowTheTeacher) {
    UpdateTab& tab = form.update;
    EXPECT_EQ(tab.MmCPF.Lines(), std::vector<std::string>{"Inserir lista de CPF dos docentes"});
    tab.MmCPF.SetLines({"11111111111", "22222222222"});
    tab.BtBolsitaClick();
    EXPECT_EQ(tab.MmCPF.Lines(), (std::vector<std::string>{"11111111111 - Ok", "22222222222"}));  // BIA: not on 31/12
    EXPECT_EQ(form.Table.CellText(38, 1), "1");
    EXPECT_EQ(form.Table.CellText(35, 1), "1");
    EXPECT_FALSE(form.MigrationSaved());
    EXPECT_EQ(form.Table.Row(), 3);  // the last teacher looked up
    EXPECT_TRUE(ui.Texts().empty());

    // Set back to saved, or the check after the course update would pass on the mark left by the
    // first one.
    SavedFlags::SetTable(form, true);
    tab.MmCPF.SetLines({"22222222222", "99999999999"});
    tab.EdCurso.Set(" 500 ");
    // The course goes in as a 32 record below the teacher found, here row 4 under BIA, with the
    // blanks around 500 gone. A CPF not found is reported and put on the clipboard, and does not
    // stop the others.
    tab.BtCursoClick();
    EXPECT_EQ(ui.LastText(), "Concluído, com docentes não encontrados: \r99999999999\r");
    EXPECT_EQ(ui.clipboard, "99999999999\r");
    EXPECT_EQ(Column(1), (std::vector<std::string>{"31", "32", "31", "32"}));
    EXPECT_EQ(form.Table.CellText(2, 4), "500");
    EXPECT_FALSE(form.MigrationSaved());
    EXPECT_EQ(form.LbRegistro.Get(), "Nr Registros: 4    -    Nr Docentes: 2");

    // Removing the link on show asks with the course and the teacher's name.
    form.Table.SetCurrent(2, 4);
    form.SelectCell(2, 4);
    // One answer per click: No leaves all five rows, titles included, and Yes removes the link.
    ui.answers = {Answer::No, Answer::Yes};
    tab.Button1Click();
    EXPECT_EQ(ui.LastText(), "Excluir curso 500 do docente BIA?");
    EXPECT_EQ(form.Table.RowCount(), 5);
    tab.Button1Click();
    EXPECT_EQ(form.Table.RowCount(), 4);
    EXPECT_EQ(form.LbRegistro.Get(), "Nr Registros: 3    -    Nr Docentes: 2");
    form.Table.SetCurrent(2, 1);
    ui.Clear();
    tab.Button1Click();  // a teacher row: nothing is asked
    EXPECT_TRUE(ui.Texts().empty());
}

TEST_F(StaffTabsTest, CourseListOpenedCountedHighlightedAndSaved) {
    CoursesTab& tab = form.courses;
    ui.openFiles.push_back(home.Write("Documentos/lista.csv",
                                      "Código,Grau,Modalidade,Curso,Município,a,b,c,d,e,f\r\n"
                                      "100,B,P,FISICA,Centro,1,2,3,4,5,6\r\n"
                                      "200,B,P,QUIMICA,Norte,1,2,3,4,5,6\r\n"));
    form.Shared.EmecFolder = home.File("Cursos_eMEC");
    form.Shared.EmecFileName = "cursos.csv";
    // Copies taken before any click, to show at the end that opening lists in this tab leaves the
    // shared values alone.
    const std::string suiteList = form.Shared.EmecFileName;
    const std::string suiteFolder = form.Shared.EmecFolder;
    tab.BtAbrirCursosEmecClick();
    EXPECT_EQ(ui.fileRequests.back().initialFolder, suiteFolder);  // the dialog starts in the e-MEC folder
    EXPECT_EQ(tab.sgCursosEMEC.ColCount(), 11);
    EXPECT_EQ(tab.LbCursos.Get(), home.File("Documentos/lista.csv"));

    // The first five columns stay and the six after them give way to four counters: 5 + 4 = 9.
    // Course 100 is linked to ANA, a doctor, so it gets 1 teacher, 0 masters and 1 doctor; course
    // 200 gets zeros.
    tab.BtENADEClick();
    EXPECT_EQ(tab.sgCursosEMEC.ColCount(), 9);
    EXPECT_EQ(tab.sgCursosEMEC.CellText(5, 1), "1");
    EXPECT_EQ(tab.sgCursosEMEC.CellText(8, 1), "100,00%");
    EXPECT_EQ(tab.MmEnade.Line(1), "         ANA\tDoutorado\tTIDE\t");  // no staff data: no department
    // The arguments are column, then row. Of the three cells tried, only the zero under #Docentes
    // for QUIMICA has a colour; FISICA's 1 in the same column has none.
    EXPECT_EQ(tab.sgCursosEMECDrawCell(5, 2), std::optional<unsigned>(0xFFFF80));
    EXPECT_EQ(tab.sgCursosEMECDrawCell(4, 2), std::nullopt);
    EXPECT_EQ(tab.sgCursosEMECDrawCell(5, 1), std::nullopt);

    ui.saveFiles.push_back(home.File("contagem.csv"));
    tab.BtSalvarDadosCursosClick();
    // The share is quoted because its decimal comma would otherwise split the field.
    EXPECT_EQ(home.Read("contagem.csv"),
              "Código,Grau,Modalidade,Curso,Município,#Docentes,#Mestres,#Doutores,%Regime\r\n"
              "100,B,P,FISICA,Centro,1,0,1,\"100,00%\"\r\n"
              "200,B,P,QUIMICA,Norte,0,0,0,\r\n");  // no teacher: no share, not the list's column
    // The counters file is this window's; every program's course list is still the launcher's.
    ui.openFiles.push_back(home.File("contagem.csv"));
    tab.BtAbrirCursosEmecClick();
    EXPECT_EQ(tab.sgCursosEMEC.CellText(5, 0), "#Docentes");
    EXPECT_EQ(form.Shared.EmecFileName, suiteList);
    EXPECT_EQ(form.Shared.EmecFolder, suiteFolder);
}

// Codes 0 and 6 in column 7 both count as not declared, so both teachers are listed. Without staff
// data the update only shows a message and the table stays saved.
TEST_F(StaffTabsTest, DataCorrectionsAndTheStaffDataTheyNeed) {
    DataTab& tab = form.data;
    EXPECT_TRUE(tab.MmDados.Empty());  // no placeholder text to clear away first
    tab.BtCorRacaClick();
    EXPECT_EQ(tab.MmDados.Lines(), (std::vector<std::string>{"A1;  11111111111", "B1;  22222222222"}));
    EXPECT_EQ(ui.LastText(), "Total de não declarados :2");
    tab.BtAtualizaCorRacaClick();
    EXPECT_EQ(ui.LastText(), "É necessário carregar os dados dos docentes da Tarvina");
    EXPECT_TRUE(form.MigrationSaved());

    InepForm inep(ui, form, form.staff, form.DecimalSeparator);
    LoadStaff(inep);
    EXPECT_EQ(inep.NLinhas2.Get(), "2");
    // PARDA becomes code 3 for ANA. The memo lists only the teachers changed, while the message
    // still counts both undeclared ones.
    tab.BtAtualizaCorRacaClick();
    EXPECT_EQ(form.Table.CellText(7, 1), "3");
    EXPECT_EQ(form.Table.CellText(7, 3), "6");  // "AZUL" is no race of the table: the file's code stays
    EXPECT_EQ(tab.MmDados.Lines(), std::vector<std::string>{"A1;  11111111111;  0 -> 3"});
    EXPECT_EQ(ui.LastText(), "Total de não declarados :2\rAtualizados com a cor/raça dos dados da Tarvina: 1");
    EXPECT_FALSE(form.MigrationSaved());

    // Cleared first because the lines of the next two clicks collect in the memo together.
    tab.MmDados.Clear();
    tab.Button6Click();
    tab.Button8Click();
    EXPECT_EQ(tab.MmDados.Lines(), (std::vector<std::string>{"22222222222", "Mestres: 1", "Doutores: 1"}));
    SavedFlags::SetTable(form, true);
    tab.Button3Click();
    EXPECT_EQ(form.Table.CellText(24, 3), "1");
    EXPECT_FALSE(form.MigrationSaved());
}

TEST_F(StaffTabsTest, AssociatingDepartmentsOpensTheInepWindowWithoutStaffData) {
    ExerciseTab& tab = form.exercise;
    tab.CB24.Set(1);
    tab.BtCompararClick();  // not in exercise: ANA and BIA (situation empty)
    InepForm inep(ui, form, form.staff, form.DecimalSeparator);
    int shown = 0;
    // Plays the part of the window: the data is loaded inside the call, so when it returns the
    // click that opened it can go on and fill the departments. `inep` and `shown` are captured by
    // reference and must outlive that click.
    form.staff.ShowInepWindow = [&] {
        ++shown;
        LoadStaff(inep);
    };
    tab.BtAssociarClick();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(ui.Texts().front(), "É necessário carregar os dados dos docentes da Tarvina");
    EXPECT_EQ(tab.SGResult.RowStrings(0), (std::vector<std::string>{"Ord", "Nome", "CPF", "Dept", "Admissão", "Recisão"}));
    EXPECT_EQ(tab.SGResult.RowStrings(1), (std::vector<std::string>{"1", "ANA", "11111111111", "DEP-A", "01/01/2010",
                                                                    "Nulo"}));
    EXPECT_EQ(tab.SGResult.RowStrings(2), (std::vector<std::string>{"2", "BIA", "22222222222", "DEP-B", "20/12/2024",
                                                                    ""}));
    EXPECT_TRUE(tab.BtAssociarEnabled.Get());
}

TEST_F(StaffTabsTest, TheInepWindowProcessesTheListAndCleansIt) {
    InepForm inep(ui, form, form.staff, form.DecimalSeparator);
    LoadStaff(inep);
    ui.openFiles.push_back(home.Write("Migracao/inep.csv", "A;B;C;Nome;CPF\r\n1;;;ANA;11111111111\r\n"
                                                          "2;;;BIA;2222222222\r\n3;;;CAIO;333\r\n"));
    inep.BtArquivoINEPClick();
    EXPECT_EQ(inep.NLinhas.Get(), "3");
    // These dates put the late limit at 12/12/2024. BIA, admitted on 20/12/2024, falls after it
    // and is marked; ANA, there since 2010 with no end date, is not.
    inep.DeInicioAnoLetivo.Set("14/05/2024");
    inep.DeFimAnoLetivo.Set("10/02/2025");

    ui.Clear();
    ui.answers = {Answer::No};
    inep.BtProcessarClick();
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Esse processo consome algum tempo de processamento.\rDeseja realizar?"});
    EXPECT_EQ(inep.SG1.CellText(2, 1), "");

    ui.Clear();
    ui.answers = {Answer::Yes};
    inep.BtProcessarClick();
    EXPECT_EQ(ui.Texts(),
              (std::vector<std::string>{"Esse processo consome algum tempo de processamento.\rDeseja realizar?",
                                        "Número de docentes com atuação inferior a 60 dias no ano letivo (Recisão): 0\r"
                                        "Número de docentes com atuação inferior a 60 dias no ano letivo (Admissão): 1",
                                        "CPFs não encontrados: \r\n333\r\n"}));
    EXPECT_EQ(inep.Label3.Get(), "100,00%");  // the last CPF was not found, and the run is done
    EXPECT_TRUE(inep.LeftPanelEnabled.Get());
    EXPECT_EQ(inep.SG1.CellText(7, 2), "X");

    inep.BtClipboardClick();
    // BIA's ten-digit CPF has been completed from the staff data; 333, which matched nobody, stays
    // as listed.
    EXPECT_EQ(ui.clipboard, "11111111111\r\n22222222222\r\n333\r\n");
    EXPECT_EQ(ui.LastText(), "Lista de CPFs de 3 copiados para o clipboard!");

    // Part of a CPF is enough, and the box is emptied once a row is found.
    inep.EdtCPF.Set("2222");
    inep.BtPesquisarClick();
    EXPECT_EQ(inep.SG2.Row(), 2);
    EXPECT_EQ(inep.EdtCPF.Get(), "");
    inep.EdtCPF.Set("999");
    inep.BtPesquisarClick();
    EXPECT_EQ(ui.LastText(), "Não encontrado: 999");
    // An empty box is held by every CPF: the search from the bottom stops at the last row.
    inep.SG2.SetCurrent(0, 1);
    inep.EdtCPF.Set(" ");
    inep.BtPesquisarClick();
    EXPECT_EQ(inep.SG2.Row(), inep.SG2.RowCount() - 1);
    EXPECT_EQ(ui.LastText(), "Não encontrado: 999");

    // ANA and the CPF not found carry no X, so both go and only BIA's row is left to save.
    inep.BtDepurar1Click();
    EXPECT_EQ(ui.LastText(), "Excuídos 2 docentes!");
    EXPECT_EQ(inep.NLinhas.Get(), "1");
    ui.saveFiles.push_back(home.File("lista.csv"));
    inep.Button4Click();
    EXPECT_EQ(home.Read("lista.csv"), "A;B;C;Nome;CPF;Admissao;Rescisao;Afastamento;Usuario;TAG;Depart.\r\n"
                                      "2;;M2;BIA;22222222222;20/12/2024;;X;bia@ies;1;DEP-B\r\n");

    // A list that is none: the tables stay as they were, with a message.
    ui.openFiles.push_back(home.Write("Migracao/alunos.csv", "A;B\r\n1;2\r\n"));
    inep.BtArquivoINEPClick();
    // A refused list must not replace the loaded one: SG1 still has the titles and BIA, and the
    // panel is usable again after the failure.
    EXPECT_NE(ui.LastText().find("não traz CPFs"), std::string::npos);
    EXPECT_EQ(inep.SG1.RowCount(), 2);
    EXPECT_TRUE(inep.LeftPanelEnabled.Get());
}

}  // namespace
}  // namespace quiralto::teacher::testing
