// The "INEP" window (shown modally from the main window): INEP's list of
// teachers to check on the left, the institution's staff data on the right;
// "Processar" copies each teacher's staff data into the list and marks who
// worked less than 60 days in the academic year. Its tables live in the
// main form (StaffTables) and stay between showings.
#pragma once

#include "common/form/title_sort.h"
#include "common/observable.h"
#include "common/string_grid.h"
#include "common/ui_port.h"

namespace quiralto {
class ModuleFrame;
}

namespace quiralto::teacher {

struct StaffTables;

class InepForm {
public:
    // `ui` is the window's own: its questions are centred over it.
    InepForm(UiPort& ui, ModuleFrame& frame, StaffTables& staff, const char& decimalSeparator);
    InepForm(const InepForm&) = delete;
    InepForm& operator=(const InepForm&) = delete;

    StringGrid& SG1;  // the list
    StringGrid& SG2;  // the staff data
    TextProperty& DeInicioAnoLetivo;
    TextProperty& DeFimAnoLetivo;
    TextProperty NLinhas, NLinhas2;  // row counts of the two tables
    TextProperty Label3{"0"};        // progress of "Processar"
    TextProperty EdtCPF;             // "CPF:", at most 11 characters
    FlagProperty LeftPanelEnabled{true};
    FlagProperty CloseRequested;     // "&Fechar"

    void FormShow();
    void BtArquivoINEPClick();
    void BtArquivoTarvinaClick();
    void BtProcessarClick();
    void BtDepurar1Click();
    void BtDepurar2Click();
    void BtClipboardClick();
    void Button4Click();  // "Salvar"
    void BtPesquisarClick();
    void SG1TitleClick(int col);
    void BitBtn1Click() { CloseRequested.Set(true); }

private:
    void ShowCounts();

    UiPort& ui_;
    ModuleFrame& frame_;
    StaffTables& staff_;
    const char& decimalSeparator_;
    TitleSort sort_;
};

}  // namespace quiralto::teacher
