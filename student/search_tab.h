// The "Busca" tab: single searches by CPF, name, RA and course with the
// operation "Buscar", "Copiar" or "Extrair", the found-records memo and its
// file, and the delayed search after a double-click in a memo.
#pragma once

#include <string>
#include <string_view>

#include "common/form/memo_tools.h"
#include "common/memo_model.h"
#include "common/observable.h"
#include "common/ui_port.h"
#include "student/student_lookup.h"

namespace quiralto::student {

class SearchTab {
public:
    SearchTab(ModuleFrame& frame, StudentLookup& lookup);
    SearchTab(const SearchTab&) = delete;
    SearchTab& operator=(const SearchTab&) = delete;

    // The frame's found-records memo ("Dados Encontrados") and its label.
    MemoModel& MmExtracao;
    TextProperty& lbErros1;
    // The CPF box, the operation choice and the delayed search are shared with the other tools.
    TextProperty& EditCpf;
    TextProperty EditNome, EditRA, EditCurso;
    IndexProperty& RGO2;  // "Operação:" 0 Buscar, 1 Copiar, 2 Extrair
    FormTimer& Timer1;
    std::string& SelectedKey;

    void BtPesquisarClick();
    void BtPesquisarNomeClick();
    void BtPesquisarRAClick();
    void BtPesquisarRAKeyPress();  // Enter on the button
    void BtPesquisarCursoClick();
    void BtSalvarErrosClick();
    void BrCorrigirMemoClick();
    void Button1Click();
    void MmExtracaoChange();
    int MmExtracaoDblClick(std::string_view selectedText);
    void MmExtracaoKeyUp(bool ctrlC, bool ctrlW);
    // Entering EditCpf, EditRA or EditCurso: `edit` is the one entered.
    void EditCpfEnter(TextProperty& edit);
    void EditNomeEnter();
    void EditCpfKeyPress();   // Enter
    void EditNomeKeyPress();  // Enter
    // The delayed search: an eleven-digit key is looked up as a CPF, other numbers as an RA.
    void Timer1StartTimer();

private:
    // Copies or extracts every student with a record 42 of the course.
    void CourseWalk(int operation);

    ModuleFrame& frame_;
    StudentLookup& lookup_;
};

}  // namespace quiralto::student
