// The "Atualiza" tab: the field update of every record of a type, the group
// update with its side rules and list handling, and the area-of-entry moves.
#include <filesystem>
#include <map>

#include "common/file_io.h"
#include "tests/student/student_fixture.h"

namespace quiralto::student::testing {
namespace {

using Fields = std::map<int, std::string>;
using quiralto::testing::Shown;

// Runs the update tab's operations against small tables and checks the cells, the messages, the
// list outcomes and the saved flags they leave. The single-field update takes its record type,
// field and values from edit boxes. The group update takes keys and values from a list, which it
// normalizes, looks up in the table and marks row by row with an outcome. The area-of-entry part
// reads a table of course codes and moves entrants from the source courses to the target one.
// Answers to the questions are queued in the fake window before the click that asks them, so their
// order matters.
constexpr const char* kValidCpf = "52998224725";

// The references bind to members of the inherited form, which is built before them. They stay
// valid when a test loads another file, because loading refills the same grid.
class UpdateTest : public StudentFixture {
protected:
    UpdateTab& tab = form.update;
    StringGrid& table = form.sgAlunoAtual;
    StringGrid& list = form.update.SGCorrigir;

    // Cutting the grid to one row keeps the titles in row 0 and drops the students of an earlier
    // case, so a loop can call this again and again.
    void SetList(const std::vector<std::pair<std::string, std::string>>& rows) {
        list.SetRowCount(1);
        for (const auto& [key, value] : rows) list.AppendRow({key, value});
    }
    // Starts at row 1 to leave the titles out; a list without students gives an empty vector.
    std::vector<std::string> Column(int col) const {
        std::vector<std::string> cells;
        for (int r = 1; r < list.RowCount(); ++r) cells.emplace_back(list.Cell(col, r));
        return cells;
    }
    // A field number is also the column number in the main table, so field 7 of row 2 is read as
    // cell (7, 2).
    Fields Cells(int row, std::initializer_list<int> fields) const {
        Fields cells;
        for (int k : fields) cells[k] = table.CellText(k, row);
        return cells;
    }
    // Runs the course-data update of `choice` (an item of the course field choices) with Yes to both questions.
    void UpdateCourseField(int choice) {
        // Both parts of the combo box are set: the item index governs whether the button is
        // enabled, and the text supplies the field number, as in "07 - Situação". Setting one
        // without the other would not match a real choice.
        tab.CBCampoCurso.Set(choice);
        tab.CBCampoCursoText.Set(kCourseFieldChoices[static_cast<std::size_t>(choice)]);
        // The first Yes goes to the question naming the field, the second to the confirmation for
        // the listed students.
        ui.answers = {Answer::Yes, Answer::Yes};
        tab.BtAtualizarCursoClick();
    }
};

// ---------------------------------------------------------------- every record of a type

TEST_F(UpdateTest, FieldUpdateWritesEveryRecordOfTheTypeOrOnlyTheCurrentValue) {
    // Students take two rows each: the records 41 are rows 1, 3 and 5, the records 42 rows 2, 4
    // and 6. The row numbers in the cases below rely on this.
    const std::vector<std::string> students = {
        Record("41", {{2, "I1"}, {7, "0"}, {9, "SP"}}),
        Record("42", {{2, "RA1"}, {7, "2"}, {9, "0"}, {56, "3000"}, {57, "1000"}}),
        Record("41", {{2, "I2"}, {7, "1"}, {9, "RJ"}}),
        Record("42", {{2, "RA2"}, {7, "3"}, {9, "0"}, {56, "3000"}, {57, "3000"}}),
        Record("41", {{2, "I3"}, {7, "0"}, {9, "MG"}}),
        Record("42", {{2, "RA3"}, {7, "2"}, {9, "0"}, {56, ""}, {57, ""}}),
    };
    // An empty current value means every record of the type is written; otherwise the field must
    // hold that value. In the second case the current value 2 selects rows 2 and 6, so the count
    // is 2 and row 4 keeps its 3. Setting situation 6 on a record 42 also sets field 9 to 1 and
    // copies field 56 into 57, which takes row 2 from 1000 to 3000.
    const struct {
        const char* type;
        const char* field;
        const char* current;
        const char* value;
        int count;
        std::map<std::pair<int, int>, std::string> cells;  // (field, row) -> text afterwards
        std::string workload;                              // the "ALERTA" message, if any
    } cases[] = {
        {"42",
         "7",
         "",
         "6",
         3,
         {{{7, 2}, "6"},
          {{57, 2}, "3000"},
          {{9, 2}, "1"},
          {{7, 4}, "6"},
          {{9, 4}, "1"},
          {{7, 6}, "6"},
          {{9, 6}, "1"},
          {{7, 1}, "0"}},
         ""},
        {"42",
         " 7 ",
         "2",
         "4 ",
         2,
         {{{7, 2}, "4"}, {{7, 4}, "3"}, {{7, 6}, "4"}, {{57, 2}, "1000"}, {{9, 2}, "0"}},
         ""},
        // Field 7 of a record 41 is the race: no graduation rule there.
        {"41", "7", "", "6", 3, {{{7, 1}, "6"}, {{7, 3}, "6"}, {{9, 1}, "SP"}, {{9, 3}, "RJ"}, {{57, 1}, ""}}, ""},
        // Every row of the type that differs from the new value is checked, written or not.
        {"42",
         "57",
         "1000",
         "3000",
         1,
         {{{57, 2}, "3000"}, {{57, 6}, ""}},
         "Alunos com CH cumprida maoior que a do curso: \rRA1\rRA3\r"},
    };
    for (const auto& c : cases) {
        // Reloaded for each case, since the one before has rewritten cells and cleared the saved
        // flag.
        LoadTable(MigrationText("40", students));
        ui.Clear();
        // The boxes are filled as typed: the second case has blanks around the field number and
        // after the value, and both must be trimmed for its cells to come out as expected.
        tab.EdRegistro.Set(c.type);
        tab.EdCampo.Set(c.field);
        tab.EdAtual.Set(c.current);
        tab.EdValor.Set(c.value);
        ui.answers = {Answer::Yes};
        const int eventsBefore = ui.processEventsCalls;
        tab.BtAtualizarClick();
        for (const auto& [where, text] : c.cells)
            EXPECT_EQ(table.Cell(where.first, where.second), text)
                << c.field << " field " << where.first << " row " << where.second;
        EXPECT_FALSE(form.MigrationSaved()) << c.field;
        // The messages are indexed below: 0 is the question, 1 the count and 2 the workload
        // warning if there is one. The assertion stops the test before a missing message is read.
        ASSERT_GE(ui.shown.size(), 2u);
        EXPECT_EQ(ui.shown[1].text, "Concluído. Número de atualizações: " + std::to_string(c.count)) << c.field;
        EXPECT_EQ(ui.shown[1].caption, "Aviso");
        // A long run shows how far it got and lets the window breathe.
        EXPECT_EQ(tab.LBA.Get(), "Proc.: 100.00%") << c.field;
        // Six is the number of student rows in the table, those of the other record type included.
        EXPECT_EQ(ui.processEventsCalls - eventsBefore, 6) << c.field;
        if (c.workload.empty()) {
            EXPECT_EQ(ui.shown.size(), 2u) << c.field;
        } else {
            ASSERT_EQ(ui.shown.size(), 3u);
            EXPECT_EQ(ui.shown[2].text, c.workload);
            EXPECT_EQ(ui.shown[2].caption, "ALERTA");
        }
    }
    // The last case rewrites field 57 alone, so the situations are still 2, 3 and 2 and the first
    // summary line counts two.
    EXPECT_EQ(form.summary.MmSituacao.Lines().front(), "2 – Cursando: 2");
}

TEST_F(UpdateTest, FieldUpdateWithABadFieldOrWithoutYesChangesNothing) {
    const std::string text = MigrationText("40", {Record("41", {{7, "0"}}), Record("42", {{7, "2"}})});
    // Not a number, zero, a number beyond the fields and nothing at all. The field is judged after
    // the Yes, so the question still comes first and the closing message reports 0 updates.
    for (const char* field : {"x", "0", "500", ""}) {
        LoadTable(text);
        ui.Clear();
        tab.EdRegistro.Set("42");
        tab.EdCampo.Set(field);
        tab.EdValor.Set("6");
        ui.answers = {Answer::Yes};
        tab.BtAtualizarClick();
        EXPECT_EQ(ui.Texts(), (std::vector<std::string>{"Deseja atualizar estes dados?",
                                                        "Verifique se o arquivo foi corretamente carregado!",
                                                        "Concluído. Número de atualizações: 0"}))
            << field;
        EXPECT_TRUE(form.MigrationSaved());
    }
    tab.EdCampo.Set("7");
    // The boxes still hold a valid update of field 7 to 6. Both a No and a question closed without
    // an answer must end the run at that question, with the 2 still in place.
    for (Answer answer : {Answer::No, Answer::None}) {
        ui.Clear();
        ui.answers = {answer};
        tab.BtAtualizarClick();
        EXPECT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(table.Cell(7, 2), "2");
    }
}

// ---------------------------------------------------------------- the group list

TEST_F(UpdateTest, TheFirstKeyDecidesWhetherTheListHoldsCpfsOrRas) {
    // A first key that is a valid CPF makes it a CPF list, whatever follows: 1234567 in the first
    // case does not change that, nor does the CPF in second place turn the next list into one.
    // Dots and dashes are taken out, an empty value becomes 1, and a row whose key has nothing
    // left is dropped along with its value.
    const struct {
        std::vector<std::pair<std::string, std::string>> rows;
        bool cpf;
        std::vector<std::string> keys, values;
    } cases[] = {
        {{{"529.982.247-25", ""}, {"  ", "x"}, {"1234567", "2"}}, true, {kValidCpf, "1234567"}, {"1", "2"}},
        {{{"1234567", ""}, {kValidCpf, "3"}}, false, {"1234567", kValidCpf}, {"1", "3"}},
        {{{"11111111111", "1"}}, false, {"11111111111"}, {"1"}},  // eleven equal digits are no CPF
        {{{"-.-", "1"}}, false, {}, {}},
    };
    for (const auto& c : cases) {
        SetList(c.rows);
        // The list is normalized in place, so keys and values are read back from the grid after
        // the call.
        EXPECT_EQ(tab.NormalizeGroupList(), c.cpf) << c.rows.front().first;
        EXPECT_EQ(Column(ColKey), c.keys);
        EXPECT_EQ(Column(ColValue), c.values);
    }
}

TEST_F(UpdateTest, SideRulesOfTheCourseFields) {
    // A grant set to 1 also sets field 47 and its own companion field, while the other grant
    // fields are filled with 0 where empty; with 51 := 1, fields 48 and 54 become 0 but the 2 in
    // field 52 stays. A grant set to 0 touches no other field listed. Mobility overwrites instead:
    // a value in 26 turns field 25 from 2 to 1 and empties 27, and a value in 27 does the reverse.
    const struct {
        int choice;  // item of the course field choices
        std::string value;
        Fields before, after;
    } cases[] = {
        {5,
         "1",  // 51 - Bolsa Extensão
         {{47, ""}, {48, ""}, {50, ""}, {51, ""}, {52, "2"}, {54, ""}},
         {{47, "1"}, {48, "0"}, {50, "1"}, {51, "1"}, {52, "2"}, {54, "0"}}},
        {5, "0", {{47, ""}, {48, ""}, {50, ""}, {51, "1"}}, {{47, ""}, {48, ""}, {50, ""}, {51, "0"}}},
        {4,
         "1",  // 49 - Bolsa Pesquisa
         {{47, "0"}, {48, ""}, {49, ""}, {50, "0"}},
         {{47, "1"}, {48, "1"}, {49, "1"}, {50, "0"}}},
        {6, "1", {{52, ""}, {53, ""}, {54, "3"}}, {{52, "1"}, {53, "1"}, {54, "3"}}},  // 53 - Monitoria
        {7, "1", {{54, ""}, {55, ""}}, {{54, "1"}, {55, "1"}}},                        // 55 - Estágio
        {2,
         "SP01",  // 26 - Mobilidade no país
         {{24, ""}, {25, "2"}, {26, ""}, {27, "X"}},
         {{24, "1"}, {25, "1"}, {26, "SP01"}, {27, ""}}},
        {3,
         "ARG",  // 27 - Mobilidade Internacional
         {{24, "0"}, {25, ""}, {26, "Y"}, {27, ""}},
         {{24, "1"}, {25, "2"}, {26, ""}, {27, "ARG"}}},
        {1,
         "6",  // 07 - Situação
         {{7, "2"}, {9, ""}, {56, "3200"}, {57, "100"}},
         {{7, "6"}, {9, "1"}, {56, "3200"}, {57, "3200"}}},
        {1, "4", {{7, "2"}, {9, ""}, {57, "100"}}, {{7, "4"}, {9, ""}, {57, "100"}}},
        {0, "POLO", {{5, ""}, {24, ""}}, {{5, "POLO"}, {24, ""}}},  // 05 - Pólo EAD
    };
    for (const auto& c : cases) {
        // Field 2 holds the RA that the list below uses as its key; without it the student would
        // not be found.
        std::vector<std::pair<int, std::string>> fields{{2, "A1"}};
        for (const auto& [k, v] : c.before) fields.emplace_back(k, v);
        std::string record42 = "42";
        // Writes the fields out up to 73, empty ones included, so the cells a rule may fill exist
        // in the row. The leading "42" is field 1, so the text after the first bar is field 2 and
        // the record begins "42|A1|".
        for (int k = 2; k <= 73; ++k) {
            std::string v;
            for (const auto& [fk, fv] : fields)
                if (fk == k) v = fv;
            record42 += "|" + v;
        }
        LoadTable(MigrationText("40", {Record("41", {{4, kValidCpf}}), record42}));
        SetList({{"A1", c.value}});
        UpdateCourseField(c.choice);
        // Picks just the fields the case names, so a change to another field would go unnoticed
        // here. A new side rule needs its fields added to the before and after lists.
        Fields after;
        for (const auto& [k, v] : c.after) after[k] = table.CellText(k, 2);
        EXPECT_EQ(after, c.after) << kCourseFieldChoices[static_cast<std::size_t>(c.choice)] << " := " << c.value;
    }
}

TEST_F(UpdateTest, GroupUpdateMarksEachListRowAndReportsWhatItDid) {
    LoadTable(MigrationText("40", {
                                      Record("41", {{2, "I1"}, {4, "11111111111"}}),
                                      Record("42", {{2, "A1"}, {7, "2"}}),
                                      // An internal transfer: the course data go to the second record 42.
                                      Record("41", {{2, "I2"}, {4, "22222222222"}}),
                                      Record("42", {{2, "B1"}, {7, "5"}}),
                                      Record("42", {{2, "B1"}, {7, "2"}}),
                                      Record("41", {{2, "I3"}, {4, "33333333333"}}),
                                      Record("42", {{2, "C1"}, {7, "3"}}),
                                  }));
    // One list row for each outcome. The 3 for C1 has a blank in front and equals what the record
    // holds once trimmed, so it counts as unchanged.
    SetList({{"a1", "4"}, {"B1", "3"}, {"X9", "2"}, {"C1", " 3"}});
    UpdateCourseField(1);

    // The search is done in capitals, but the list keeps the key as it was typed.
    EXPECT_EQ(Column(ColKey), (std::vector<std::string>{"a1", "B1", "X9", "C1"}));
    EXPECT_EQ(Column(ColOutcome),
              (std::vector<std::string>{"Atualizado", "Atualizado", "Não Localizado", "Sem Alteração"}));
    EXPECT_EQ(table.Cell(7, 2), "4");  // the key is searched in capitals
    // B1 stands in rows 4 and 5. The transfer record keeps its 5 and the course after it receives
    // the 3.
    EXPECT_EQ(table.Cell(7, 4), "5");
    EXPECT_EQ(table.Cell(7, 5), "3");
    EXPECT_EQ(tab.LB2.Get(), "Proc.: 100.00%");
    EXPECT_EQ(tab.LB3.Get(), "Casos Atualizados: 2");
    // The order is fixed: two questions, the closing message, then the number of keys not found.
    // The keys themselves go to the clipboard, one to a line.
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{
                              "Atualizar o campo: 07 - Situação?",
                              "Confirma que deseja modificar este campo de todos os alunos listados?",
                              "Concluído! Veja na outra abra os registros atualizados.",
                              "Número de RA(s) não localizado(s):\r1\rDisponíveis no Clipboard",
                          }));
    EXPECT_EQ(ui.clipboard, "X9\r\n");
    // The memo receives the header and then the full record groups of the two updated students,
    // rows 1 to 5, as they read after the update. C1 was found but not changed, so rows 6 and 7
    // are absent.
    EXPECT_EQ(form.search.MmExtracao.Lines(),
              (std::vector<std::string>{"40|1234", form.RecordLine(1), form.RecordLine(2), form.RecordLine(3),
                                        form.RecordLine(4), form.RecordLine(5)}));
    EXPECT_FALSE(form.MigrationSaved());
    EXPECT_FALSE(form.FoundMemoSaved());
    EXPECT_EQ(form.PageIndex.Get(), TabBusca);
    EXPECT_EQ(table.Row(), 6);  // the last student located
    EXPECT_EQ(form.summary.MmSituacao.Lines()[2], "4 – Desvinculado do curso: 1");
    // The panel must be usable again and the busy cursor released as often as it was set,
    // otherwise the window would stay blocked after a run.
    EXPECT_TRUE(tab.Panel11Enabled.Get());
    EXPECT_EQ(ui.busyDepth, 0);
}

TEST_F(UpdateTest, NothingUpdatedSaysSoAndLeavesTheFlags) {
    LoadTable(MigrationText("40", {Record("41", {{4, kValidCpf}}), Record("42", {{2, "A1"}, {7, "2"}})}));
    // The record already holds 2, so the student is found but nothing is written. The flags and
    // the open tab must then stay as they were, unlike after a real update.
    SetList({{"A1", "2"}});
    UpdateCourseField(1);
    EXPECT_EQ(ui.LastText(), "Nenhum registro foi corrigido! Certifique o arquivo de migração carregado!");
    EXPECT_EQ(Column(ColOutcome), std::vector<std::string>{"Sem Alteração"});
    EXPECT_TRUE(form.MigrationSaved());
    EXPECT_TRUE(form.FoundMemoSaved());
    EXPECT_EQ(form.PageIndex.Get(), 0);
}

TEST_F(UpdateTest, PersonalUpdateByCpfWritesOnlyTheRecord41OfTheExactCpf) {
    LoadTable(MigrationText(
        "40", {
                  Record("41", {{2, "I1"}, {4, kValidCpf}, {7, "0"}}),
                  Record("42", {{2, "1234567"}, {7, "2"}}),
                  // A course code and a longer CPF that contain the key are no match.
                  Record("41", {{2, "I2"}, {4, "9" + std::string(kValidCpf)}, {7, "0"}}),
                  Record("42", {{2, "R2"}, {4, kValidCpf}, {7, "2"}}),
                  // The same CPF twice: the last student is the one updated, as a walk over the table leaves it.
                  Record("41", {{2, "I3"}, {4, " " + std::string(kValidCpf)}, {7, "0"}}),
                  Record("42", {{2, "R3"}, {7, "2"}}),
              }));
    // The first key makes this a CPF list, so 1234567 is looked up as a CPF too. It is the RA in
    // row 2, which does not count as a match.
    SetList({{"529.982.247-25", "6"}, {"1234567", "3"}});
    // The personal fields have their own combo box and button, so the course helper of the fixture
    // does not apply. Item 0 writes field 7 of the record 41.
    tab.CBDadosPessoais.Set(0);
    tab.CBDadosPessoaisText.Set(kPersonalFieldChoices[0]);
    ui.answers = {Answer::Yes, Answer::Yes};
    tab.BtAtualizarPessoaisClick();

    EXPECT_EQ(Column(ColOutcome), (std::vector<std::string>{"Atualizado", "Não Localizado"}));
    // Rows 1 and 5 both hold the CPF, the latter with a blank in front that is ignored, and the
    // later row is written.
    EXPECT_EQ(table.Cell(7, 5), "6");
    EXPECT_EQ(table.Cell(7, 1), "0");
    EXPECT_EQ(table.Cell(7, 3), "0");
    EXPECT_EQ(table.Cell(7, 4), "2");
    EXPECT_EQ(table.Cell(7, 6), "2");
    // Field 7 is the race in a record 41, so a 6 there must not set field 9 as a graduation does
    // in a record 42.
    EXPECT_EQ(table.Cell(9, 5), "");
    EXPECT_EQ(ui.clipboard, "1234567\r\n");
}

TEST_F(UpdateTest, TheSearchOperationCopiesButNeverExtracts) {
    const std::string text =
        MigrationText("40", {Record("41", {{2, "I1"}, {4, kValidCpf}}), Record("42", {{2, "A1"}, {7, "2"}}),
                             Record("41", {{2, "I2"}, {4, "11111111111"}}), Record("42", {{2, "B1"}, {7, "2"}})});
    // The group update goes through the batch search, whose operation setting is left as the user
    // chose it. Copying may add the found records to the memo, but extracting must not take the
    // rows out of the table, since the update still has to write them.
    for (int operation : {OpCopy, OpExtract}) {
        LoadTable(text);
        // Emptied because the copies from the first pass would otherwise precede those of the
        // second.
        form.search.MmExtracao.Clear();
        form.batch.RGO.Set(operation);
        // Taken before the update, as a copy puts the record in the memo in its old state.
        // Afterwards RecordLine(2) gives the text with the 6.
        const std::string before = form.RecordLine(2);
        SetList({{"A1", "6"}});
        UpdateCourseField(1);
        // The header row and four records: no row was extracted in either case.
        EXPECT_EQ(table.RowCount(), 5) << operation;
        EXPECT_EQ(table.Cell(7, 2), "6");
        std::vector<std::string> memo{"40|1234"};
        // When copying, the student appears twice, first as found and then as updated. Row 1 reads
        // the same both times because the update writes row 2.
        if (operation == OpCopy) memo.insert(memo.end(), {form.RecordLine(1), before});
        memo.insert(memo.end(), {form.RecordLine(1), form.RecordLine(2)});
        EXPECT_EQ(form.search.MmExtracao.Lines(), memo) << operation;
    }
}

TEST_F(UpdateTest, AnRaFoundInASecondRecord42UpdatesItsOwnStudent) {
    LoadTable(MigrationText("40", {Record("41", {{2, "I1"}, {7, "0"}}), Record("42", {{2, "OLD"}, {7, "5"}}),
                                   Record("42", {{2, "NEW"}, {7, "2"}}), Record("41", {{2, "I2"}, {7, "0"}}),
                                   Record("42", {{2, "Z"}, {7, "2"}})}));
    // NEW is in row 3, the second record 42 of the first student. The personal field belongs to
    // the record 41 two rows up, not to the row just above.
    SetList({{"NEW", "3"}});
    tab.CBDadosPessoais.Set(0);
    tab.CBDadosPessoaisText.Set(kPersonalFieldChoices[0]);
    ui.answers = {Answer::Yes, Answer::Yes};
    tab.BtAtualizarPessoaisClick();
    // Field 7 is also the situation in a record 42, so the 5 and the 2 below show that the course
    // records were left alone.
    EXPECT_EQ(table.Cell(7, 1), "3");
    EXPECT_EQ(table.Cell(7, 2), "5");
    EXPECT_EQ(table.Cell(7, 3), "2");
}

TEST_F(UpdateTest, ACourseUpdateWritesTheRecord42TheKeyNames) {
    // Rows 1-3: a student with two courses under two RAs, the first ended (not a transfer);
    // rows 4-6: an internal transfer under one RA; rows 7-9: the same transfer under two RAs.
    const std::string text = MigrationText("40", {
                                                     Record("41", {{4, kValidCpf}}),
                                                     Record("42", {{2, "R1"}, {7, "4"}}),
                                                     Record("42", {{2, "R2"}, {7, "2"}}),
                                                     Record("41", {{4, "11111111111"}}),
                                                     Record("42", {{2, "T1"}, {7, "5"}}),
                                                     Record("42", {{2, "T1"}, {7, "2"}}),
                                                     Record("41", {{4, "22222222222"}}),
                                                     Record("42", {{2, "U1"}, {7, "5"}}),
                                                     Record("42", {{2, "U2"}, {7, "2"}}),
                                                 });
    // The written number is the one table row that must receive the value. For T1, both records
    // match and the transfer in row 5 is passed over for row 6; U1 names a transfer with an RA of
    // its own, so row 8 itself is written.
    const struct {
        const char* what;
        const char* key;
        int written;
    } cases[] = {
        {"the RA of the second record 42", "R2", 3},
        {"the RA of the first record 42", "R1", 2},
        {"a CPF: the first record 42 when it is no transfer", kValidCpf, 2},
        {"one RA on both records of a transfer: the course after it", "T1", 6},
        {"the RA of the transfer record itself", "U1", 8},
        {"the RA of the course after the transfer", "U2", 9},
    };
    for (const auto& c : cases) {
        LoadTable(text);
        // No record holds a 7 in field 7 beforehand, so finding one marks the row as written.
        SetList({{c.key, "7"}});
        UpdateCourseField(1);
        EXPECT_EQ(Column(ColOutcome), std::vector<std::string>{"Atualizado"}) << c.what;
        for (int r = 1; r < table.RowCount(); ++r) {
            if (table.CellIs(1, r, "42")) {
                // Comparing the two truth values tests both sides at once: the expected row must
                // hold the 7 and every other record 42 must not.
                EXPECT_EQ(table.Cell(7, r) == "7", r == c.written) << c.what << ", row " << r;
            }
        }
    }
}

TEST_F(UpdateTest, ChoosingAFieldEnablesItsButtonAndEmptyKeysOrValuesStopTheUpdate) {
    EXPECT_FALSE(tab.BtAtualizarCursoEnabled.Get());
    tab.CBCampoCurso.Set(3);
    EXPECT_TRUE(tab.BtAtualizarCursoEnabled.Get());
    // The index -1 must turn the button off again, not just leave it as the last valid item set
    // it.
    tab.CBCampoCurso.Set(-1);  // typed text that matches no item
    EXPECT_FALSE(tab.BtAtualizarCursoEnabled.Get());
    tab.CBDadosPessoais.Set(4);
    EXPECT_TRUE(tab.BtAtualizarPessoaisEnabled.Get());

    // The empty items give no field number.
    tab.CBDadosPessoaisText.Set("");
    // Item 4 is still selected and the button enabled, so the empty text must be caught by the
    // click itself.
    tab.BtAtualizarPessoaisClick();
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Escolha na lista o campo a atualizar."});

    LoadTable(MigrationText("40", {Record("41", {{4, kValidCpf}}), Record("42", {{2, "A1"}, {7, "2"}})}));
    ui.Clear();
    // The blank value of B1 stops the whole run. A1, which is complete and comes first, must not
    // be written either, and no outcome is entered.
    SetList({{"A1", "4"}, {"B1", "  "}});
    UpdateCourseField(1);
    EXPECT_EQ(ui.LastText(), "Preencha os campos RA e Valor!");
    EXPECT_EQ(table.Cell(7, 2), "2");
    EXPECT_EQ(Column(ColOutcome), (std::vector<std::string>{"", ""}));

    ui.Clear();
    SetList({{"A1", "4"}});
    tab.CBCampoCurso.Set(1);
    // A No to the first question ends the run before the second one, and the list stays as it was.
    ui.answers = {Answer::No};
    tab.BtAtualizarCursoClick();
    EXPECT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(Column(ColValue), std::vector<std::string>{"4"});
}

TEST_F(UpdateTest, PastedListsKeepTheBracketedRasSortedOnceEach) {
    // If a line has an RA in brackets, that RA is the key and lines without brackets are dropped.
    // Otherwise the text before the first tab is the key and an empty one is dropped. Of repeated
    // keys the first stays: 123 keeps v1, not v4, and " a" keeps 2 although "a" follows with 3.
    // The order is that of text, so 123 comes before 45.
    const struct {
        std::string clipboard;
        std::vector<std::string> keys, values, outcomes;
    } cases[] = {
        {"ANA [123]\tv1\textra\tmore\r\nBIA [45]\tv2\r\nsem colchete\tv3\r\nANA [123]\tv4\r\n",
         {"123", "45"},
         {"v1", "v2"},
         {"extra", ""}},
        {"b\t1\n a\t2\na\t3\n\t4\n", {" a", "b"}, {"2", "1"}, {"", ""}},
    };
    for (const auto& c : cases) {
        // An old row is put in so that the checks also show the paste replacing the list instead
        // of adding to it.
        SetList({{"old", "x"}});
        ui.clipboard = c.clipboard;
        tab.BtFromClipboardClick();
        EXPECT_EQ(list.ColCount(), 3);
        EXPECT_EQ(list.RowStrings(0), (std::vector<std::string>{"RA/CPF", "Valor do campo", "Resultado"}));
        EXPECT_EQ(Column(ColKey), c.keys);
        EXPECT_EQ(Column(ColValue), c.values);
        // A third pasted column lands in the outcome column, and a fourth is cut off.
        EXPECT_EQ(Column(ColOutcome), c.outcomes);
        EXPECT_TRUE(tab.Panel11Enabled.Get());
    }
}

TEST_F(UpdateTest, ReadingAListFileAndClearingItsValues) {
    form.ModuleFolder = home.File("Aluno");
    // The file's first line gives the titles of the first two columns. The blank line is skipped
    // and the quotes around B 2 are removed.
    ui.openFiles.push_back(home.Write("Aluno/lista.csv", "RA,Valor\r\nA1,4\r\n\r\n\"B 2\",5\r\n"));
    tab.Button14Click();
    EXPECT_EQ(ui.fileRequests.back().filter, "Dados|*.csv");
    EXPECT_EQ(ui.fileRequests.back().initialFolder, home.File("Aluno"));
    EXPECT_EQ(list.RowStrings(0), (std::vector<std::string>{"RA", "Valor", "Resultado"}));
    EXPECT_EQ(Column(ColKey), (std::vector<std::string>{"A1", "B 2"}));
    EXPECT_EQ(Column(ColValue), (std::vector<std::string>{"4", "5"}));

    // An outcome is entered first, so that clearing can be seen to empty that column as well as
    // the values while the keys stay.
    list.SetCell(ColOutcome, 1, "Atualizado");
    tab.Button4Click();
    EXPECT_EQ(Column(ColKey), (std::vector<std::string>{"A1", "B 2"}));
    EXPECT_EQ(Column(ColValue), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(Column(ColOutcome), (std::vector<std::string>{"", ""}));

    // What is no list is refused with a word, and the list on show stays.
    const struct {
        const char* what;
        std::string bytes;  // empty: no file
        const char* message;
    } refused[] = {
        {"a missing file", "", "sumiu.csv"},
        {"titles only", "RA,Valor\r\n\r\n", "sumiu.csv não tem nenhum aluno"},
        {"random bytes", std::string("\xC4\x02\x00\x91\r\n\x8E", 7), "sumiu.csv não foi lido: não é um arquivo"},
    };
    // The file is removed before each case, so the missing one really is absent and no bytes of an
    // earlier case are left. The random bytes are given with their length of 7 because they
    // contain a zero byte, which would otherwise end the string early.
    for (const auto& c : refused) {
        std::filesystem::remove(home.File("Aluno/sumiu.csv"));
        if (!c.bytes.empty()) home.Write("Aluno/sumiu.csv", c.bytes);
        ui.openFiles.push_back(home.File("Aluno/sumiu.csv"));
        tab.Button14Click();
        // Searches for a part of the message, since the wording around it is not fixed here.
        EXPECT_NE(ui.LastText().find(c.message), std::string::npos) << c.what << ": " << ui.LastText();
        EXPECT_EQ(Column(ColKey), (std::vector<std::string>{"A1", "B 2"})) << c.what;
    }
    // A spreadsheet's Windows-1252 list reads as text.
    ui.openFiles.push_back(home.Write("Aluno/latin1.csv", "RA,Valor\r\nA1,S\xC3O PAULO\r\n"));
    // The byte C3 is Ã in Windows-1252 but starts a longer sequence in UTF-8, so the reader has to
    // recognize the encoding and convert the text.
    tab.Button14Click();
    EXPECT_EQ(Column(ColValue), (std::vector<std::string>{"SÃO PAULO"}));
}

// ---------------------------------------------------------------- area-of-entry courses

TEST_F(UpdateTest, TheAreaOfEntryTableGivesOneButtonPerEntryAndTheSpecialCodes) {
    // The example table installed with the suite.
    ASSERT_EQ(tab.Areas.entries.size(), 2u);
    EXPECT_EQ(tab.Areas.entries[0].caption, "Alunos ABI - TEZ");
    EXPECT_EQ(tab.Areas.entries[1].caption, "Alunos ABI - Lub");
    EXPECT_EQ(tab.LbAreas.Get(), "");
    // The codes of both entries come back as one list.
    EXPECT_EQ(SpecialCourseCodes(tab.Areas), (std::vector<std::string>{"1100001", "1100002", "1100003"}));

    // Just the first line under the titles is complete. Its sources are split at the semicolons
    // and trimmed, and the empty piece after the last one is dropped. The other four lack a
    // caption, a source code, a numeric workload or the fourth column, and are counted as ignored.
    const AreaTable table = ReadAreaTable(home.Write("areas.csv",
                                                     "Botão,Origem,Destino,CH\r\n"
                                                     "Mover, 10 ; 11 ;,20, 1500\r\n"
                                                     ",10,20,1500\r\n"
                                                     "Sem origem,;,20,1500\r\n"
                                                     "Sem CH,10,20,muita\r\n"
                                                     "Curta,10,20\r\n"));
    ASSERT_EQ(table.entries.size(), 1u);
    EXPECT_EQ(table.entries[0].sourceCodes, (std::vector<std::string>{"10", "11"}));
    EXPECT_EQ(table.entries[0].targetCode, "20");
    EXPECT_EQ(table.entries[0].workloadThreshold, 1500);
    EXPECT_EQ(table.ignoredLines, 4);
    // A file that does not exist gives an empty table and no error.
    EXPECT_TRUE(ReadAreaTable(home.File("nenhuma.csv")).entries.empty());
}

TEST_F(UpdateTest, AreaOfEntryEntrantsBelowTheWorkloadMoveToTheSpecificCourse) {
    // Two source courses lead to 3001, and a student has to be below 1200 hours to move.
    const AreaEntry entry{"Alunos ABI - X", {"2001", "2002"}, "3001", 1200};
    tab.Areas.entries = {entry, {"Alunos ABI - Y", {"2009"}, "3002", 1200}};
    // Fields 10 and 11 start at 1 for each student, so a move shows by their being emptied.
    // Records 41 and 42 alternate from row 1, which puts R1 in row 2, R2 in row 4 and so on to R7
    // in row 14.
    const auto student = [](const char* ra, const char* course, const char* entryCode, const char* workload,
                            const char* remaining = "") {
        return Record("42",
                      {{2, ra}, {4, course}, {10, "1"}, {11, "1"}, {13, entryCode}, {22, remaining}, {57, workload}});
    };
    LoadTable(MigrationText(
        "40", {
                  Record("41", {}), student("R1", "2001", "012024", "800"), Record("41", {}),
                  student("R2", "2002", "012024", "abc"),                       // no number: 0 hours
                  Record("41", {}), student("R3", "2001", "012024", "1200"),    // not below the threshold
                  Record("41", {}), student("R4", "2001", "022024", "0"),       // second semester
                  Record("41", {}), student("R5", "2001", "012024", "0", "1"),  // remaining vacancies
                  Record("41", {}), student("R6", "2003", "012024", "0"),       // another course
                  Record("41", {}), student("R7", "3001", "012023", "0"),       // already in the specific course
              }));
    tab.BtABIClick(entry);
    // Stops here if nothing was shown, as reading the first message of an empty list would be
    // undefined.
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.front().text, "R1\r\nR2\r\n");
    EXPECT_EQ(ui.clipboard, "R1\r\nR2\r\n");
    EXPECT_EQ(Cells(2, {4, 10, 11}), (Fields{{4, "3001"}, {10, ""}, {11, ""}}));
    EXPECT_EQ(Cells(4, {4, 10, 11}), (Fields{{4, "3001"}, {10, ""}, {11, ""}}));
    // R3 to R6 each fail one condition: 1200 is not below 1200, the entry is in the second
    // semester, field 22 is filled, or the course is no source.
    for (int row : {6, 8, 10, 12}) EXPECT_EQ(Cells(row, {10, 11}), (Fields{{10, "1"}, {11, "1"}})) << row;
    EXPECT_EQ(table.Cell(4, 6), "2001");
    EXPECT_FALSE(form.MigrationSaved());

    // Nothing left to move: nothing shown, nothing marked.
    SavedFlags::SetTable(form, true);
    ui.Clear();
    // R1 and R2 now have course 3001, which is not among the sources, so a second run finds no
    // one. The flag was set to saved just before so that an unwanted change would show.
    tab.BtABIClick(entry);
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_TRUE(form.MigrationSaved());

    // "Corrigir ABIs": the licentiate fields of every target course's students.
    tab.Button17Click();
    // Goes by the target course alone: R7 in row 14 is cleared although he entered in 2023 and was
    // not moved. Rows 2 and 4 were already empty, so it is his record that makes the table unsaved
    // again.
    for (int row : {2, 4, 14}) EXPECT_EQ(Cells(row, {10, 11}), (Fields{{10, ""}, {11, ""}})) << row;
    // R3 is still in source course 2001, so his fields stay.
    EXPECT_EQ(Cells(6, {10, 11}), (Fields{{10, "1"}, {11, "1"}}));
    EXPECT_FALSE(form.MigrationSaved());
}

}  // namespace
}  // namespace quiralto::student::testing
