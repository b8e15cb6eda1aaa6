#include "teacher/teacher_records.h"

#include <initializer_list>
#include <span>
#include <string>

#include "common/text_utils.h"

namespace quiralto::teacher {

namespace {

constexpr std::string_view kUnknown = "DESCONHECIDO";
constexpr int kValue = 2;  // the value column of a detail grid

struct Code {
    int value;
    std::string_view label;
};

constexpr Code kNationality[] = {{1, "1-Br. nata"}, {2, "2-Br. por naturalização"}, {3, "3-Estrangeira"}};
constexpr Code kSchooling[] = {{1, "1-Sem formação de nível superior"},
                               {3, "3-Nível superior sem pós graduação"},
                               {4, "4-Especialização"},
                               {5, "5-Mestrado"},
                               {6, "6-Doutorado"}};
constexpr Code kSituation[] = {{1, "1-Esteve em exercício"},
                               {2, "2-Afastado para qualificação"},
                               {3, "3-Afastado para exercício em outros órgãos/entidades"},
                               {4, "4-Afastado por outros motivos"},
                               {5, "5-Afastado para tratamento de saúde"}};
constexpr Code kRegime[] = {{1, "1-Tempo integral com DE"},
                            {2, "2-Tempo Integral sem DE"},
                            {3, "3-Tempo Parcial"},
                            {4, "4-Horista"}};

void Decode(StringGrid& grid, int row, std::span<const Code> codes, std::string_view unknown) {
    if (row >= grid.RowCount()) return;
    const int value = CodeOf(grid.Cell(kValue, row));
    std::string_view label = unknown;
    for (const Code& code : codes)
        if (code.value == value) label = code.label;
    grid.SetCell(kValue, row, label);
}

struct Insertion {
    std::string_view what;
    std::size_t position;  // from 1, in the text as it is at that moment
};

// Done on whatever the cell holds: in a short value a position past the end appends.
void Punctuate(StringGrid& grid, int row, std::initializer_list<Insertion> insertions) {
    if (row >= grid.RowCount()) return;
    std::string text(grid.Cell(kValue, row));
    for (const Insertion& i : insertions) text = InsertAt(text, i.what, i.position);
    grid.SetCell(kValue, row, text);
}

}  // namespace

int CodeOf(std::string_view text) { return IntOr(text, 0); }

void DecodeTeacherDetail(StringGrid& detail) {
    Punctuate(detail, FieldCpf, {{"-", 10}, {".", 7}, {".", 4}});  // 123.456.789-01
    Punctuate(detail, FieldBirthDate, {{"/", 5}, {"/", 3}});       // 31/12/1970
    Decode(detail, FieldNationality, kNationality, kUnknown);
    Decode(detail, FieldSchooling, kSchooling, kUnknown);
    Decode(detail, FieldSituation, kSituation, kUnknown);
    Decode(detail, FieldRegime, kRegime, "");
}

}  // namespace quiralto::teacher
