// The "Ordenar por" menu: the RecordTable reordered by student blocks, each
// block kept together.
#pragma once

#include <string>
#include <string_view>

#include "common/string_grid.h"
#include "common/form/module_frame.h"

namespace quiralto::student {

// How a sort key is read from its field.
enum class KeyForm {
    AsWritten,
    // A semester of entry "SSYYYY" read year first ("YYYYSS"), so that
    // "022023" comes before "012024". The field itself is never rewritten.
    YearFirst,
};

// The text a field gives as a sort key.
std::string SortKeyText(std::string_view field, KeyForm form);

// Reorders the student blocks of a RecordTable by one field: of the record
// 41 (recordType "41") or of the row right after it (recordType "42").
// A block is a record 41 and every row up to the next record 41, so no row
// is lost or repeated whatever a block holds; rows before the first record
// 41 stay in place. Numeric keys are 32-bit integers, anything else counts
// as 0; text keys compare byte by byte. Equal keys keep the file order. The
// grid's current cell keeps its row number.
void SortStudentBlocks(StringGrid& grid, std::string_view recordType, int field, bool numeric, bool ascending,
                       KeyForm form = KeyForm::AsWritten);

// The items of the "Ordenar por" menu; each sorts numerically, ascending.
struct SortMenuItem {
    const char* objectName;
    const char* caption;
    const char* cliName;  // the value of quiralto-cli sort --by
    const char* recordType;
    int field;
    KeyForm form;
};

inline constexpr SortMenuItem kSortMenu[] = {
    {"MenuItem2", "Código do Curso", "curso", "42", 4, KeyForm::AsWritten},
    {"MenuItem3", "ID do Aluno na IES", "ra", "42", 2, KeyForm::AsWritten},
    {"MenuItem4", "ID no INEP", "inep", "41", 2, KeyForm::AsWritten},
    {"MenuItem5", "Data de Ingresso no Curso", "ingresso", "42", 13, KeyForm::YearFirst},
    {"MenuItem6", "CH Cumprida", "ch", "42", 57, KeyForm::AsWritten},
};

void SortByMenuItem(StringGrid& grid, const SortMenuItem& item);

class BlockSort {
public:
    explicit BlockSort(ModuleFrame& frame) : frame_(frame) {}

    // The sort leaves the saved state and the summary alone: no record changes.
    void MenuItem2Click() { SortBy(kSortMenu[0]); }
    void MenuItem3Click() { SortBy(kSortMenu[1]); }
    void MenuItem4Click() { SortBy(kSortMenu[2]); }
    void MenuItem5Click() { SortBy(kSortMenu[3]); }
    void MenuItem6Click() { SortBy(kSortMenu[4]); }

private:
    void SortBy(const SortMenuItem& item);

    ModuleFrame& frame_;
};

}  // namespace quiralto::student
