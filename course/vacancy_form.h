// The window "Vagas & Inscritos" (TFormVagas): one table per admission
// report, the institution's course offers, and the TOTAL table that adds the
// reports up per offer and shift, which "Ap. Vagas " then writes into the
// course records (course/vacancy_update.h).
//
// The tables start from the installation's data when the program starts and
// keep whatever is pasted, typed or computed in them for the rest of the run;
// nothing is written to disk. Row i of SGTotal belongs to row i of SGCurso:
// sorting either moves the other's rows along, and an offer row that goes
// takes its total row with it.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/form/title_sort.h"
#include "common/observable.h"
#include "common/string_grid.h"
#include "common/ui_port.h"
#include "course/vacancy_data.h"

namespace quiralto::course {

// Columns of the total table.
enum TotalColumn : int {
    TotalCode = 0,  // "CD"
    TotalShift,     // "Turno"
    TotalVS,
    TotalCS,
    TotalVV,
    TotalCV,
    TotalTV,
    TotalTC,
    TotalVR,
    TotalCR,
    TotalVE,
    TotalCE,
    TotalDuration,  // "Duração"
    TotalAbiLink,   // "Vinc. ABI"
    TotalColumns,
};

// A count of a report or of the total table. Spreadsheets write "1.210" (a
// thousands separator) and "400 " (a blank after it): both are numbers. An
// empty cell is 0; none for a text that is still not a whole number.
std::optional<std::int64_t> ReadCount(std::string_view cell);
// The count as the census file takes it ("1.210" gives "1210"; an empty cell
// stays empty); a text that is no count is kept as it is.
std::string CountText(std::string_view cell);

class VacancyForm {
public:
    explicit VacancyForm(UiPort& ui);
    VacancyForm(const VacancyForm&) = delete;
    VacancyForm& operator=(const VacancyForm&) = delete;

    // The offer table gets the installation's offers; the SISU substitutions
    // and the name rules are kept for the tallies and cleanings.
    void SetInstallationData(VacancyData data);

    StringGrid SGCurso;        // offers: 0 code, 1 name, 2 shift, 3 campus, 4 and 5 work columns
    StringGrid SGSisu;         // tab "SISU         "
    StringGrid SGVestiba;      // tab "Vestibular"
    StringGrid SGApParana;     // tab "Aprova Paraná"
    StringGrid SGRemanecente;  // tab "Remanecentes"
    StringGrid SGEspecial;     // tab "Especial (Parfor)": for the officer's reference only
    StringGrid SGDuracao;      // tab "Duração       "
    StringGrid SGTotal;        // tab "TOTAL     "

    // The cleanings that may run once per program run disable their buttons.
    FlagProperty BtDepVestibaEnabled{true};
    FlagProperty BtDepRemanEnabled{true};
    FlagProperty BtCDEMECEnabled{true};

    // --- tallies and "Limpar" (top panel)
    void BtSISUClick();
    void Button5Click();   // "Vestibular + Selvo"
    void BtTRemanClick();  // "Remanecentes"
    void Button3Click();   // "Duração"
    void Button1Click();   // "Limpar"

    // --- cleanings and code assignments of the report tabs
    void BtDepVestibaClick();
    void BtDepAprovaClick();
    void BtCDEMEC_PRClick();
    void BtDepRemanClick();
    void BtCDEMECClick();

    // --- every table
    // Ctrl+V: the clipboard's tab-separated text from the grid's current cell on.
    void GridPaste(StringGrid& grid);
    // A click on a column title sorts the table by it; again, the other way round.
    void GridTitleClick(StringGrid& grid, int col);

    // --- the steps of the tallies
    // First offer row whose code (and shift, when one is given) fully trimmed
    // equal the given ones; 0 when none.
    int FindCourseRow(std::string_view code, std::string_view shift) const;
    // Offer-table column `source` into total column `target`, row by row; a
    // distance offer's shift is "EAD", an entry-area offer gets "ABI" in "Vinc. ABI".
    void CopyColumnToTotal(int source, int target);
    // "TV" := "VS" + "VV", "TC" := "CS" + "CV" for every offer.
    void ComputeTotals();

private:
    // DeleteEmptyCodeRows of the offer table; the total table loses the same rows.
    void DeleteEmptyOfferRows();
    // Titles of the work columns 4 and 5, and both emptied.
    void ResetOfferWork(std::string_view title4, std::string_view title5);
    void SizeTotalToOffers();
    // One tally over a report: code in column 0, shift in column 2, the counts
    // in `counts`; `apply` gets the report row and the offer row. Lists the
    // lines matching no offer, and the counts that are no numbers.
    template <typename Apply> void Tally(StringGrid& report, bool substitute, std::array<int, 2> counts, Apply apply);
    void AssignCodes(StringGrid& report, bool trimValues);

    UiPort& ui_;
    CodeSubstitutions substitutions_;
    NameRules rules_;
    std::map<const StringGrid*, TitleSort> sorts_;
};

}  // namespace quiralto::course
