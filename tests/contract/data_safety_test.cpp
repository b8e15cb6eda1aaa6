// What every program owes the officer's work, as one table of scenarios run
// against each program that holds it: the four modules through their frame
// (a new module gets these checks by adding a line below with its form and a
// few records of its own) and the launcher's e-MEC list editor. Each program
// is started as the desktop starts it and answered through the scripted port;
// Esc is what the desktop answers for Esc or a closed question box.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "common/settings.h"
#include "course/course_form.h"
#include "laboratory/laboratory_form.h"
#include "launcher/emec_editor_form.h"
#include "student/student_form.h"
#include "teacher/teacher_form.h"
#include "tests/launcher/emec_sample.h"
#include "tests/support/record_lines.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_folder.h"

namespace quiralto::testing {
namespace {

constexpr const char* kEmecList =
    "Código,Grau,Modalidade,Curso,Local,Situação,Início,CPC,Ano,Enade,Ano\r\n"
    "1001,Bacharelado,Presencial,ADMINISTRAÇÃO,Centro,Ativo,2001,3,2019,4,2019\r\n"
    "1002,Licenciatura,EAD,PEDAGOGIA,Polo,Ativo,2015,,,,\r\n";

// One program under the contract.
class Subject {
public:
    virtual ~Subject() = default;
    ScriptedUi ui;
    TempFolder home;

    // A file of the program's own, opened with the open button; the port's record starts afresh.
    virtual void OpenOwnFile() = 0;
    // A change the officer makes to what is on show.
    virtual void Change() = 0;
    // The open button, the clear button (a first "apagar todos os dados" answered
    // Yes), closing the window (true: it may close).
    virtual void Open() = 0;
    virtual bool HasClear() const { return true; }
    virtual void Clear() = 0;
    virtual bool Close() = 0;
    virtual bool Saved() const = 0;
    // What the officer would lose: the table, the memos, the file's name.
    virtual std::vector<std::string> Work() const = 0;

    // Records taken out of the table into a memo; false when the program takes none out.
    virtual bool MoveRecordsOut() { return false; }
    // The memo's lines; and its own "Salvar" to the file given (false: it has none).
    virtual std::vector<std::string> Memo() const { return {}; }
    virtual bool SaveMemoByItsButton(const std::string& /*path*/) { return false; }
    // A migration file of another module; empty when the program reads none.
    virtual std::string ForeignFileText() const { return {}; }
    // The institution's course list after start-up.
    virtual int CourseListRows() const { return 0; }

    std::string Write(const std::string& name, const std::string& text) { return home.Write(name, text); }
    // A question (any box with more than an OK button) was put to the officer.
    bool Asked() const {
        for (const Shown& s : ui.shown)
            if (s.kind == Shown::Centered && s.buttons != Buttons::Ok) return true;
        return false;
    }
};

// ---------------------------------------------------------------- the modules, through their frame

template <typename Form> struct ModuleLine {
    std::string headerType;
    std::vector<std::string> records;  // of its own file; the first has a field 3 to change
    std::string foreignFile;           // another module's file
    // Takes the first record's block out of the table into its memo; null: the module takes none out.
    std::function<void(Form&, ScriptedUi&)> moveOut;
    // The memo's own "Salvar" (the dialog answered with the path).
    std::function<void(Form&)> saveMemo;
};

template <typename Form> class FrameSubject : public Subject {
public:
    explicit FrameSubject(const ModuleLine<Form>& line) : line_(line) {
        Write("Documentos/Quiralto/config.ini",
              "[IES]\r\nCodigo=1234\r\nDir eMEC=" + home.File("emec") + "\r\nArq eMEC=cursos.csv\r\n");
        Write("emec/cursos.csv", kEmecList);
        form.FormShow();
        ui.Clear();
    }

    void OpenOwnFile() override {
        ui.openFiles.push_back(Write("Migracao/dados.txt", MigrationText(line_.headerType, line_.records)));
        form.Open();
        ASSERT_EQ(form.CurrentFileName, "dados.txt") << ::testing::PrintToString(ui.Texts());
        ASSERT_TRUE(form.MigrationSaved());
        ui.Clear();
    }
    void Change() override { form.Table.SetCell(3, 1, form.Table.CellText(3, 1) + " ALTERADO"); }
    void Open() override { form.Open(); }
    void Clear() override {
        if (!form.profile.questions.clearAll.empty()) ui.answers.push_front(Answer::Yes);
        form.Clear();
    }
    bool Close() override { return form.FormClose(); }
    bool Saved() const override { return form.MigrationSaved() && form.FoundMemoSaved(); }
    std::vector<std::string> Work() const override {
        std::vector<std::string> work{"arquivo: " + form.CurrentFileName};
        for (int r = 1; r < form.Table.RowCount(); ++r) work.push_back(form.RecordLine(r));
        for (const std::string& line : form.FoundMemo.Lines()) work.push_back("memo: " + line);
        return work;
    }
    bool MoveRecordsOut() override {
        if (!line_.moveOut) return false;
        const int rows = form.Table.RowCount();
        line_.moveOut(form, ui);
        EXPECT_LT(form.Table.RowCount(), rows) << "nothing was taken out";
        ui.Clear();
        return true;
    }
    std::vector<std::string> Memo() const override { return form.FoundMemo.Lines(); }
    bool SaveMemoByItsButton(const std::string& path) override {
        if (!line_.saveMemo) return false;
        ui.saveFiles.push_back(path);
        line_.saveMemo(form);
        return true;
    }
    std::string ForeignFileText() const override { return line_.foreignFile; }
    int CourseListRows() const override { return form.EmecCourses.RowCount(); }

private:
    const ModuleLine<Form>& line_;
    FixedFolders folders_{home.File("Documentos"), QUIRALTO_DATA_SOURCE_DIR, home.File("local"), home.File("bin")};

public:
    Form form{ui, folders_};
};

// ---------------------------------------------------------------- the e-MEC list editor

class EmecEditorSubject : public Subject {
public:
    EmecEditorSubject() {
        shared_.EmecFolder = home.Path();
        shared_.EmecFileName = "cursos.csv";
        Write("cursos.csv", kEmecList);
        form.FormShow();
        ui.Clear();
    }

    void OpenOwnFile() override {
        ui.openFiles.push_back(Write("outra.csv", kEmecList));
        form.Button1Click();
        ui.Clear();
    }
    void Change() override { form.SGMecCellEdited(3, 1, "ECONOMIA"); }
    void Open() override { form.Button1Click(); }
    bool HasClear() const override { return false; }
    void Clear() override {}
    bool Close() override { return form.FormCloseQuery(); }
    bool Saved() const override { return form.Saved(); }
    std::vector<std::string> Work() const override {
        std::vector<std::string> work{"arquivo: " + shared_.EmecFileName};
        for (int r = 0; r < form.SGMec.RowCount(); ++r)
            for (const std::string& cell : form.SGMec.RowStrings(r)) work.push_back(cell);
        return work;
    }

private:
    SharedSettings shared_;

public:
    launcher::EmecEditorForm form{ui, shared_, launcher::testing::kCampi};
};

// ---------------------------------------------------------------- the programs

const ModuleLine<student::StudentForm> kStudents{
    .headerType = "40",
    .records = {Record("41", {{3, "ANA"}, {4, "11111111111"}}), Record("42", {{2, "R1"}, {4, "1001"}}),
                Record("42", {{2, "R1"}, {4, "1002"}}), Record("41", {{3, "BIA"}, {4, "22222222222"}}),
                Record("42", {{2, "R2"}, {4, "1001"}})},
    .foreignFile = MigrationText("30", {Record("31", {{3, "DOCENTE"}}), Record("32", {{2, "1001"}})}),
    .moveOut =
        [](student::StudentForm& f, ScriptedUi&) {
            f.search.RGO2.Set(OpExtract);
            f.search.EditCpf.Set("11111111111");
            f.search.BtPesquisarClick();
        },
    .saveMemo = [](student::StudentForm& f) { f.search.BtSalvarErrosClick(); },
};

const ModuleLine<teacher::TeacherForm> kTeachers{
    .headerType = "30",
    .records = {Record("31", {{3, "CARLOS"}, {4, "33333333333"}}), Record("32", {{2, "1001"}}),
                Record("31", {{3, "DORA"}, {4, "44444444444"}}), Record("32", {{2, "1002"}})},
    .foreignFile = MigrationText("40", {Record("41", {{3, "ALUNO"}})}),
    .moveOut =
        [](teacher::TeacherForm& f, ScriptedUi& ui) {
            f.batch.MmCPF2.SetLines({"33333333333"});
            f.batch.cbExluir.Set(true);
            ui.answers.push_back(Answer::Yes);  // "Deseja excluir os docentes localizados ...?"
            f.batch.BtPesquisarCPF2Click();
        },
    .saveMemo = [](teacher::TeacherForm& f) { f.search.BtSalvarErrosClick(); },
};

const ModuleLine<course::CourseForm> kCourses{
    .headerType = "20",
    .records = {Record("21", {{2, "1001"}, {3, "ADM"}}), Record("21", {{2, "1002"}, {3, "PED"}})},
    // A course file at its head, student records after it.
    .foreignFile = MigrationText("20", {Record("21", {{2, "1001"}}), Record("41", {{3, "ALUNO"}})}),
    .moveOut =
        [](course::CourseForm& f, ScriptedUi&) {
            f.search.EditNome.Set("1001");
            f.search.BtPesquisarCodigoClick();
            f.search.ExtrairAlunoClick();
        },
    .saveMemo = [](course::CourseForm& f) { f.search.BtSalvarErrosClick(); },
};

const ModuleLine<laboratory::LaboratoryForm> kLaboratories{
    .headerType = "10",
    .records = {Record("11", {{2, "LAB A"}, {3, "7"}}), Record("12", {{2, "1001"}}),
                Record("11", {{2, "LAB B"}, {3, "8"}})},
    .foreignFile = MigrationText("20", {Record("21", {{2, "1001"}})}),
};

struct Program {
    const char* name;
    std::function<std::unique_ptr<Subject>()> start;
};

template <typename Form> Program Module(const char* name, const ModuleLine<Form>& line) {
    return {name, [&line] { return std::make_unique<FrameSubject<Form>>(line); }};
}

const std::vector<Program> kPrograms = {
    Module("Pelmora", kStudents),
    Module("Tirvesk", kTeachers),
    Module("Vandrel", kCourses),
    Module("Osmirane", kLaboratories),
    {"editor e-MEC", [] { return std::make_unique<EmecEditorSubject>(); }},
};

// ---------------------------------------------------------------- the scenarios

struct Scenario {
    const char* what;
    std::function<void(Subject&)> run;
};

const std::vector<Scenario> kScenarios = {
    {"Esc on the question before an open keeps the work, unsaved, and shows no dialog",
     [](Subject& s) {
         s.OpenOwnFile();
         s.Change();
         const auto work = s.Work();
         s.ui.answers = {kEscape};
         s.Open();
         EXPECT_TRUE(s.Asked());
         EXPECT_TRUE(s.ui.fileRequests.empty());
         EXPECT_EQ(s.Work(), work);
         EXPECT_FALSE(s.Saved());
     }},
    {"Esc on the question before a clear keeps the work, unsaved",
     [](Subject& s) {
         if (!s.HasClear()) return;
         s.OpenOwnFile();
         s.Change();
         const auto work = s.Work();
         s.ui.answers = {kEscape};
         s.Clear();
         EXPECT_TRUE(s.Asked());
         EXPECT_EQ(s.Work(), work);
         EXPECT_FALSE(s.Saved());
     }},
    {"Esc on the question on closing keeps the window and the work",
     [](Subject& s) {
         s.OpenOwnFile();
         s.Change();
         const auto work = s.Work();
         s.ui.answers = {kEscape};
         EXPECT_FALSE(s.Close());
         EXPECT_TRUE(s.Asked());
         EXPECT_EQ(s.Work(), work);
         EXPECT_FALSE(s.Saved());
     }},
    {"Não then a cancelled open dialog changes nothing; the next open and closing ask again",
     [](Subject& s) {
         s.OpenOwnFile();
         s.Change();
         const auto work = s.Work();
         s.ui.answers = {Answer::No};
         s.ui.openFiles = {std::nullopt};
         s.Open();
         EXPECT_EQ(s.Work(), work);
         EXPECT_FALSE(s.Saved());
         s.ui.Clear();
         s.ui.answers = {kEscape};
         s.Open();
         EXPECT_TRUE(s.Asked()) << "the next open";
         s.ui.Clear();
         s.ui.answers = {kEscape};
         EXPECT_FALSE(s.Close());
         EXPECT_TRUE(s.Asked()) << "closing";
         EXPECT_EQ(s.Work(), work);
     }},
    {"records taken out into the memo: after Sim saves the table, the memo is asked about and Esc keeps it",
     [](Subject& s) {
         s.OpenOwnFile();
         if (!s.MoveRecordsOut()) return;
         const auto memo = s.Memo();
         ASSERT_GT(memo.size(), 1u);
         s.ui.answers = {Answer::Yes, kEscape};
         s.ui.saveFiles = {s.home.File("Migracao/sem_o_extraido.txt")};
         s.Open();
         EXPECT_EQ(s.Memo(), memo);
         ASSERT_EQ(s.ui.fileRequests.size(), 1u) << "only the table's save dialog, no open dialog";
         EXPECT_TRUE(FileExists(s.home.File("Migracao/sem_o_extraido.txt")));
         // Closing asks about the memo still.
         s.ui.Clear();
         s.ui.answers = {kEscape};
         EXPECT_FALSE(s.Close());
         EXPECT_TRUE(s.Asked());
         EXPECT_EQ(s.Memo(), memo);
     }},
    {"a memo saved with its own Salvar counts as saved",
     [](Subject& s) {
         s.OpenOwnFile();
         if (!s.MoveRecordsOut()) return;
         const auto memo = s.Memo();
         // Closing: Sim saves the table; the memo is left for its own button.
         s.ui.answers = {Answer::Yes, Answer::No};
         s.ui.saveFiles = {s.home.File("Migracao/sem_o_extraido.txt")};
         EXPECT_FALSE(s.Close());
         ASSERT_TRUE(s.SaveMemoByItsButton(s.home.File("Migracao/extraidos.txt")));
         EXPECT_EQ(ReadFileBytes(s.home.File("Migracao/extraidos.txt")).substr(0, memo[0].size()), memo[0]);
         s.ui.Clear();
         EXPECT_TRUE(s.Saved());
         EXPECT_TRUE(s.Close());
         EXPECT_FALSE(s.Asked());
     }},
    {"another module's file is refused with a message, and nothing changes",
     [](Subject& s) {
         if (s.ForeignFileText().empty()) return;
         s.OpenOwnFile();
         const auto work = s.Work();
         s.ui.openFiles = {s.Write("Migracao/outro.txt", s.ForeignFileText())};
         s.Open();
         EXPECT_EQ(s.Work(), work);
         EXPECT_TRUE(s.Saved());
         EXPECT_FALSE(s.Asked());
         // The notice says which file, and why.
         ASSERT_FALSE(s.ui.shown.empty());
         EXPECT_NE(s.ui.LastText().find("outro.txt"), std::string::npos) << s.ui.LastText();
     }},
    {"Limpar of an empty, unchanged table asks nothing",
     [](Subject& s) {
         if (!s.HasClear()) return;
         s.Clear();
         EXPECT_TRUE(s.ui.shown.empty()) << ::testing::PrintToString(s.ui.Texts());
     }},
    {"Limpar keeps the institution's course list",
     [](Subject& s) {
         if (!s.HasClear()) return;
         const int rows = s.CourseListRows();
         s.OpenOwnFile();
         s.Clear();
         EXPECT_EQ(s.CourseListRows(), rows);
     }},
};

TEST(DataSafetyTest, EveryProgramKeepsTheOfficersWork) {
    for (const Program& program : kPrograms) {
        for (const Scenario& scenario : kScenarios) {
            SCOPED_TRACE(std::string(program.name) + ": " + scenario.what);
            const std::unique_ptr<Subject> subject = program.start();
            scenario.run(*subject);
        }
    }
}

}  // namespace
}  // namespace quiralto::testing
