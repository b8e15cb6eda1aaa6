/*
 * Turns the raw codes of a teacher's detail grid into readable text, in place. The tables pair a
 * code with a label that repeats it; DecodeTeacherDetail first punctuates the CPF and the birth
 * date, then hands each table to DecodeValue together with a fallback text. It expects values
 * fresh from the table, since a second run would punctuate them again.
 */
#include "teacher/teacher_records.h"

#include "common/form/detail_grid.h"
#include "common/text_utils.h"

namespace quiralto::teacher {

namespace {

constexpr std::string_view kUnknown = "DESCONHECIDO";

constexpr CodeLabel kNationality[] = {{1, "1-Br. nata"}, {2, "2-Br. por naturalização"}, {3, "3-Estrangeira"}};
// Code 2 has no entry, so a label belongs to its code, not to its position in the list.
constexpr CodeLabel kSchooling[] = {{1, "1-Sem formação de nível superior"},
                                    {3, "3-Nível superior sem pós graduação"},
                                    {4, "4-Especialização"},
                                    {5, "5-Mestrado"},
                                    {6, "6-Doutorado"}};
constexpr CodeLabel kSituation[] = {{1, "1-Esteve em exercício"},
                                    {2, "2-Afastado para qualificação"},
                                    {3, "3-Afastado para exercício em outros órgãos/entidades"},
                                    {4, "4-Afastado por outros motivos"},
                                    {5, "5-Afastado para tratamento de saúde"}};
constexpr CodeLabel kRegime[] = {{1, "1-Tempo integral com DE"},
                                 {2, "2-Tempo Integral sem DE"},
                                 {3, "3-Tempo Parcial"},
                                 {4, "4-Horista"}};

}  // namespace

// The fallback 0 is a code that none of the tables above lists.
int CodeOf(std::string_view text) { return IntOr(text, 0); }

// Marks go in from right to left, so that one insertion doesn't shift the places still to come:
// 12345678901 takes "-" at 10, then "." at 7 and at 4.
void DecodeTeacherDetail(StringGrid& detail) {
    // The marks are put in whatever the cell holds: in a short value a position past the end appends.
    InsertSeparators(detail, FieldCpf, {{"-", 10}, {".", 7}, {".", 4}});  // 123.456.789-01
    InsertSeparators(detail, FieldBirthDate, {{"/", 5}, {"/", 3}});       // 31/12/1970
    DecodeValue(detail, FieldNationality, kNationality, kUnknown);
    DecodeValue(detail, FieldSchooling, kSchooling, kUnknown);
    DecodeValue(detail, FieldSituation, kSituation, kUnknown);
    // An empty fallback here, unlike the three fields above.
    DecodeValue(detail, FieldRegime, kRegime, "");
}

}  // namespace quiralto::teacher
