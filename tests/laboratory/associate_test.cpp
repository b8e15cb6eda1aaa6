// The tab "Associar Lab. Curso": one course linked to laboratories named in a list.
#include "tests/laboratory/lab_fixture.h"

namespace quiralto::laboratory::testing {
namespace {

using Lines = std::vector<std::string>;
using quiralto::testing::Shown;

// Checks the button that copies the laboratories named in MmLabs1 out of the loaded table into
// MmLabs2, each with a link to the course in EditCurso4. The constructor loads eight records, so a
// test only sets names and code, clicks, and reads MmLabs2 and the messages collected in ui. The
// header comes first in the result, and the blocks follow the order of the names, not that of the
// table.
class AssociateTest : public LabFixture {
protected:
    AssociateTest() {
        // Rows 1-3 QUÍMICA (1001, 1002), 4 FÍSICA (its CEP holds 1003's digits), 5-6 SOLOS (1003),
        // 7-8 a second QUÍMICA.
        LoadTable({Lab("QUÍMICA"), Link("1001"), Link("1002"), Lab("FÍSICA", "10030000"), Lab("SOLOS"), Link(" 1003"),
                   Lab("QUÍMICA"), Link("1004")});
    }
};

TEST_F(AssociateTest, EachNamedLaboratoryIsCopiedWithALinkToTheCourse) {
    // Names and code are trimmed, but the comparison minds case, so "química" finds nothing. A new
    // link goes after the block's last one: QUÍMICA with 1001 and 1002 gets 12|1003 as its third.
    const struct {
        const char* what;
        Lines names;
        const char* code;
        Lines expected;
        Lines messages;
    } cases[] = {
        {"a link is added only where the laboratory has none; the first of two namesakes is taken",
         {"QUÍMICA", "  SOLOS\t",
          "\xC2\xA0"
          "FÍSICA"},
         " 1003 ",
         {"10|1234", Lab("QUÍMICA"), "12|1001", "12|1002", "12|1003", Lab("SOLOS"), "12| 1003",
          Lab("FÍSICA", "10030000"), "12|1003"},
         {"Concluído!"}},
        {"a missing name is reported and the others are processed",
         {"", "LAB. INEXISTENTE", "SOLOS", "química"},
         "1001",
         {"10|1234", Lab("SOLOS"), "12| 1003", "12|1001"},
         {"Laboratório não encontrado: LAB. INEXISTENTE", "Laboratório não encontrado: química", "Concluído!"}},
        {"a course not in the list", {"SOLOS"}, "9999", {"10|1234"}, {"Curso inexistente!"}},
        {"an empty code, though a course-list row has none", {"SOLOS"}, " ", {"10|1234"}, {"Curso inexistente!"}},
    };
    for (const auto& c : cases) {
        associate.MmLabs1.SetLines(c.names);
        // Text left from before must be gone even when the course is refused and only the header
        // is written.
        associate.MmLabs2.SetLines({"de uma associação anterior"});
        associate.EditCurso4.Set(c.code);
        ui.Clear();
        associate.BtAssociarLabsClick();
        EXPECT_EQ(associate.MmLabs2.Lines(), c.expected) << c.what;
        EXPECT_EQ(ui.Texts(), c.messages) << c.what;
        for (const Shown& shown : ui.shown) {
            if (shown.text == "Concluído!") EXPECT_EQ(shown.kind, Shown::Plain) << c.what;
            else EXPECT_EQ(shown.caption, "Erro") << c.what;
        }
    }
    // Eight records and the title row: the clicks leave the table as it was.
    EXPECT_EQ(sgLab.RowCount(), 9);
}

TEST_F(AssociateTest, AFileOfOneLaboratoryIsLinkedAndAnEmptyTableGivesTheHeaderOnly) {
    LoadTable({Lab("QUÍMICA")});
    associate.MmLabs1.SetLines({"QUÍMICA"});
    associate.EditCurso4.Set("1002");
    associate.BtAssociarLabsClick();
    EXPECT_EQ(associate.MmLabs2.Lines(), (Lines{"10|1234", Lab("QUÍMICA"), "12|1002"}));

    LoadTable({});
    // The first click's messages must go first, because an empty table is expected to end with
    // neither an error nor "Concluído!".
    ui.Clear();
    associate.BtAssociarLabsClick();
    EXPECT_EQ(associate.MmLabs2.Lines(), Lines{"10|1234"});
    EXPECT_TRUE(ui.shown.empty());
}

}  // namespace
}  // namespace quiralto::laboratory::testing
