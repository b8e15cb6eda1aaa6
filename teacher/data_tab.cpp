/*
 * Offers corrections and listings that each pass over the whole teacher table, and reports the
 * results in one memo or in a message. The handlers hold no state between clicks besides that
 * memo, which some of them replace and others extend.
 */
#include "teacher/data_tab.h"

#include "common/form/module_frame.h"
#include "teacher/activity_filter.h"
#include "teacher/staff_corrections.h"
#include "teacher/teacher_lookup.h"

namespace quiralto::teacher {

namespace {

constexpr std::string_view kNeedStaffData = "É necessário carregar os dados dos docentes da Tarvina";

}  // namespace

DataTab::DataTab(ModuleFrame& frame, StaffTables& staff) : frame_(frame), staff_(staff) {}

void DataTab::BtCorRacaClick() {
    const std::vector<std::string> lines = UndeclaredRaceLines(frame_.Table);
    MmDados.SetLines(lines);
    frame_.ui.ShowMessage("Total de não declarados :" + std::to_string(lines.size()));
}

void DataTab::BtAtualizaCorRacaClick() {
    // Cleared before the staff check, so a refused run also leaves the memo empty.
    MmDados.Clear();
    if (!staff_.StaffDataLoaded()) {
        frame_.ui.ShowMessage(kNeedStaffData);
        return;
    }
    RaceFill fill;
    {
        // The inner block ends the busy cursor before the message is shown.
        BusyCursor busy(frame_.ui);
        fill = FillRaceFromStaff(frame_.Table, staff_.SG2);
    }
    MmDados.SetLines(fill.changed);
    std::string message = "Total de não declarados :" + std::to_string(fill.undeclared);
    // A missing column gets its own text, because a count of 0 could also mean that no teacher
    // needed a change.
    if (!fill.raceColumn)
        message += "\rOs dados da Tarvina não têm a coluna \"LT_RACA\": nenhuma cor/raça foi alterada.";
    else message += "\rAtualizados com a cor/raça dos dados da Tarvina: " + std::to_string(fill.changed.size());
    frame_.ui.ShowMessage(message);
}

void DataTab::Button3Click() { MarkInExercise(frame_.Table); }

void DataTab::Button4Click() { FillMonocularField(frame_.Table); }

void DataTab::Button6Click() {
    // Appends without clearing, so a second click lists the same CPFs again.
    for (const ListedTeacher& teacher : TeachingWithoutLink(frame_.Table)) MmDados.Append(teacher.cpf);
}

void DataTab::Button8Click() {
    const DegreeCounts degrees = CountDegrees(frame_.Table);
    MmDados.AppendLines({"Mestres: " + std::to_string(degrees.masters), "Doutores: " + std::to_string(degrees.doctors)});
}

}  // namespace quiralto::teacher
