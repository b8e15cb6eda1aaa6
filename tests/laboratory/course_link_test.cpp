// The tab "Pesquisar / Inserir Curso": a course's laboratories copied into
// the secondary file, a new course linked to them, a course removed.
#include "tests/laboratory/lab_fixture.h"

namespace quiralto::laboratory::testing {
namespace {

using Lines = std::vector<std::string>;

// Checks three buttons that work on the secondary file in MmMigracao: search copies a course's
// laboratories into it from the loaded table, include adds links to a course, and exclude removes
// them. Each test runs a list of cases on one fixture, so every case sets the memo and its own
// code field and clears the messages before the click. Include and exclude are tested on the
// memo's text alone, without loading a table. All three trim the code, and an empty one neither
// adds nor removes a link.
class CourseLinkTest : public LabFixture {};

TEST_F(CourseLinkTest, SearchCopiesEachLaboratoryOfTheCourseUpToItsLink) {
    // Rows 1-4 QUÍMICA (links 1003, 1001, 1001), 5-6 FÍSICA (1002), 7-9 SOLOS (1002, 1001).
    const Lines table = {Lab("QUÍMICA"), Link("1003"), Link("1001"), Link("1001"), Lab("FÍSICA"),
                         Link("1002"),   Lab("SOLOS"), Link("1002"), Link("1001")};
    // A match copies the rows from the laboratory, or from just after its previous match, up to
    // the matching link. For 1001 in QUÍMICA, row 3 brings rows 1-3 and row 4 then brings only
    // itself. Links after the last match stay out: the search for 1002 takes SOLOS without its
    // 12|1001. The header is added only where the memo has none, and a blank last line is dropped
    // before the blocks are added.
    const struct {
        const char* what;
        Lines memo;  // before
        const char* code;
        Lines expected;
        const char* message;  // empty: none
        int currentRow;
    } cases[] = {
        {"a laboratory linked twice brings the links between the two the second time",
         {},
         "1001",
         {"10|1234", Lab("QUÍMICA"), "12|1003", "12|1001", "12|1001", Lab("SOLOS"), "12|1002", "12|1001"},
         "Busca Encerrada! Número de Laboratórios: 2",
         7},
        {"a second search adds the same blocks again and counts every laboratory line",
         {"10|1234", Lab("FÍSICA"), "12|1002", ""},
         " 1002 ",
         {"10|1234", Lab("FÍSICA"), "12|1002", Lab("FÍSICA"), "12|1002", Lab("SOLOS"), "12|1002"},
         "Busca Encerrada! Número de Laboratórios: 3",
         7},
        {"a course without laboratories adds the header to an empty file",
         {},
         "1004",
         {"10|1234"},
         "Busca Encerrada! Número de Laboratórios: 0",
         1},
        {"an empty code only adds the header", {"texto"}, "  ", {"texto", "10|1234"}, "", 1},
    };
    for (const auto& c : cases) {
        // The search moves the current row to the last laboratory found, 7 for SOLOS, and not to
        // its link. Where nothing is found row 1 is expected, even right after a case that ended
        // on row 7.
        LoadTable(table);
        links.MmMigracao.SetLines(c.memo);
        links.EditCurso.Set(c.code);
        ui.Clear();
        links.BtPesquisarNomeCursoClick();
        EXPECT_EQ(links.MmMigracao.Lines(), c.expected) << c.what;
        EXPECT_EQ(ui.LastText(), c.message) << c.what;
        EXPECT_EQ(sgLab.Row(), c.currentRow) << c.what;
        // Nine records and the title row: the search only reads the table.
        EXPECT_EQ(sgLab.RowCount(), 10) << c.what;
    }
}

TEST_F(CourseLinkTest, IncludeGivesEveryLaboratoryWithoutTheCourseALink) {
    // The new link goes directly below the laboratory line, before the links already there, unlike
    // in "Associar Lab. Curso", where it goes last. The code has to equal the whole field: 51004,
    // 10045 and the CEP 10041000 all contain 1004 and none counts as a link to it. The message
    // counts the laboratories changed, not those present.
    const struct {
        const char* what;
        Lines memo;
        const char* code;
        Lines expected;
        const char* message;
    } cases[] = {
        {"two laboratories without links",
         {"10|1234", Lab("QUÍMICA"), Lab("FÍSICA")},
         " 1004 ",
         {"10|1234", Lab("QUÍMICA"), "12|1004", Lab("FÍSICA"), "12|1004"},
         "Foi incluído em 2 laboratórios!"},
        {"a laboratory that links the course already is skipped",
         {"10|1234", Lab("QUÍMICA"), "12|1001", "12|1004", Lab("FÍSICA"), "12|1001"},
         "1004",
         {"10|1234", Lab("QUÍMICA"), "12|1001", "12|1004", Lab("FÍSICA"), "12|1004", "12|1001"},
         "Foi incluído em 1 laboratórios!"},
        {"a link to another course holding the same digits is no link to this one",
         {"10|1234", Lab("QUÍMICA", "10041000"), "12|51004", "12|10045"},
         "1004",
         {"10|1234", Lab("QUÍMICA", "10041000"), "12|1004", "12|51004", "12|10045"},
         "Foi incluído em 1 laboratórios!"},
        {"every laboratory linked already",
         {"10|1234", Lab("QUÍMICA"), "12|1004"},
         "1004",
         {"10|1234", Lab("QUÍMICA"), "12|1004"},
         "Não foi encontrado laboratório para a incluir o curso!"},
        {"an empty code",
         {"10|1234", Lab("QUÍMICA")},
         "",
         {"10|1234", Lab("QUÍMICA")},
         "Não foi encontrado laboratório para a incluir o curso!"},
        {"the first line is the header, never a laboratory",
         {Lab("QUÍMICA")},
         "1004",
         {Lab("QUÍMICA")},
         "Não foi encontrado laboratório para a incluir o curso!"},
    };
    for (const auto& c : cases) {
        links.MmMigracao.SetLines(c.memo);
        links.EditCurso2.Set(c.code);
        ui.Clear();
        links.BtIncluirCursoClick();
        EXPECT_EQ(links.MmMigracao.Lines(), c.expected) << c.what;
        // Comparing the whole list also proves that a click shows exactly one message.
        EXPECT_EQ(ui.Texts(), Lines{c.message}) << c.what;
        // The field keeps the code just as typed, blanks included, whether or not a link was
        // added.
        EXPECT_EQ(links.EditCurso2.Get(), c.code) << c.what;
    }
}

TEST_F(CourseLinkTest, ExcludeRemovesTheLinksToTheCourseAndNothingElse) {
    // Both fields of a line are trimmed before they are compared, so " 12 | 1001 " is removed,
    // while a laboratory line stays whatever digits it holds. An empty code must not match the
    // empty field of "12|". The first line is never examined: of two equal links only the second
    // goes, and the count is 1.
    const struct {
        const char* what;
        Lines memo;
        const char* code;
        Lines expected;
        const char* message;
    } cases[] = {
        {"the course's links in every laboratory",
         {"10|1234", Lab("QUÍMICA"), "12|1001", "12|1002", Lab("FÍSICA"), " 12 | 1001 "},
         " 1001",
         {"10|1234", Lab("QUÍMICA"), "12|1002", Lab("FÍSICA")},
         "Excluídos 2 registros!"},
        {"laboratories and other courses holding the code's digits stay",
         {"10|1234", Lab("QUÍMICA", "31001000", "3100100"), "12|51001", "12|10012", "12|1001"},
         "1001",
         {"10|1234", Lab("QUÍMICA", "31001000", "3100100"), "12|51001", "12|10012"},
         "Excluídos 1 registros!"},
        {"a course no line names",
         {"10|1234", Lab("QUÍMICA", "31001000"), "12|51001"},
         "1001",
         {"10|1234", Lab("QUÍMICA", "31001000"), "12|51001"},
         "Curso não encontrado!"},
        {"an empty code",
         {"10|1234", Lab("QUÍMICA"), "12|"},
         "",
         {"10|1234", Lab("QUÍMICA"), "12|"},
         "Curso não encontrado!"},
        {"the first line stays", {"12|1001", "12|1001"}, "1001", {"12|1001"}, "Excluídos 1 registros!"},
    };
    for (const auto& c : cases) {
        links.MmMigracao.SetLines(c.memo);
        links.EditCurso3.Set(c.code);
        ui.Clear();
        links.BtExcluirCursoClick();
        EXPECT_EQ(links.MmMigracao.Lines(), c.expected) << c.what;
        EXPECT_EQ(ui.Texts(), Lines{c.message}) << c.what;
        // Unlike the field of the include button, this one is emptied by every click, also when no
        // link was found.
        EXPECT_EQ(links.EditCurso3.Get(), "") << c.what;
    }
}

}  // namespace
}  // namespace quiralto::laboratory::testing
