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

namespace quiralto::student {

class StudentForm;

class SearchTab {
public:
    explicit SearchTab(StudentForm& form);
    SearchTab(const SearchTab&) = delete;
    SearchTab& operator=(const SearchTab&) = delete;

    MemoModel MmExtracao;  // found-records memo ("Dados Encontrados")
    TextProperty lbErros1;
    TextProperty EditCpf, EditNome, EditRA, EditCurso;
    IndexProperty RGO2;    // "Operação:" 0 Buscar, 1 Copiar, 2 Extrair
    FormTimer Timer1{200};
    std::string SelectedKey;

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
    void Timer1StartTimer();
    // Shared by the memos: takes the double-clicked word as the key and
    // starts Timer1. Returns the length (in characters) the memo's selection gets.
    int PickKey(std::string_view selectedText);

private:
    // Copies or extracts every student with a record 42 of the course.
    void CourseWalk(int operation);

    StudentForm& form_;
};

}  // namespace quiralto::student
