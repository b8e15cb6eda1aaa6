// The teacher detail view's decoding of the values just copied from the table.
#include <gtest/gtest.h>

#include "common/layout_table.h"
#include "teacher/teacher_records.h"

namespace quiralto::teacher::testing {
namespace {

TEST(DecodeTeacherDetail, PunctuatesAndNamesTheCodes) {
    const struct {
        int field;
        const char* value;
        const char* shown;
    } cases[] = {
        {4, "12345678901", "123.456.789-01"},
        {4, "1234", "123.4-."},  // the marks are inserted whatever the cell holds
        {4, "", "-.."},
        {6, "31121970", "31/12/1970"},
        {6, "311", "31/1/"},
        {8, "1", "1-Br. nata"},
        {8, "3", "3-Estrangeira"},
        {8, "", "DESCONHECIDO"},
        {23, "2", "DESCONHECIDO"},
        {23, "5", "5-Mestrado"},
        {23, " 6", "6-Doutorado"},  // leading blanks allowed
        {23, "6 ", "DESCONHECIDO"},
        {24, "3", "3-Afastado para exercício em outros órgãos/entidades"},
        {24, "x", "DESCONHECIDO"},
        {26, "2", "2-Tempo Integral sem DE"},
        {26, "4", "4-Horista"},
        {26, "5", ""},
        {26, "", ""},
        {7, "9", "9"},  // race is shown as it is
    };
    for (const auto& c : cases) {
        StringGrid detail;
        LoadLayoutTable(detail, std::string(QUIRALTO_DATA_SOURCE_DIR) + "/LeiauteParte1_Doc.csv");
        detail.SetCell(2, c.field, c.value);
        DecodeTeacherDetail(detail);
        EXPECT_EQ(detail.Cell(2, c.field), c.shown) << "field " << c.field << " value '" << c.value << "'";
    }
}

}  // namespace
}  // namespace quiralto::teacher::testing
