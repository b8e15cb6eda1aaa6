// The "Busca" tab: single searches by CPF, name, RA and course with the
// operation "Buscar", "Copiar" or "Extrair", the found-records memo and its
// file, and the delayed search after a double-click in a memo.
#pragma once

#include <string>
#include <string_view>

#include "common/memo_model.h"
#include "common/observable.h"

namespace quiralto::student {

class StudentForm;

class SearchTab {
public:
    explicit SearchTab(StudentForm& form);

    MemoModel MmExtracao;  // found-records memo ("Dados Encontrados")
    TextProperty lbErros1;
    TextProperty EditCpf, EditNome, EditRA, EditCurso;
    IndexProperty RGO2;    // "Operação:" 0 Buscar, 1 Copiar, 2 Extrair
    FormTimer Timer1{200};
    std::string SelectedKey;

    void BtPesquisarClick();
    void BtPesquisarNomeClick();
    void BtPesquisarRAClick();
    void BtPesquisarCursoClick();
    void BtSalvarErrosClick();
    void BrCorrigirMemoClick();
    void Button1Click();
    void MmExtracaoChange();
    int MmExtracaoDblClick(std::string_view selectedText);
    void MmExtracaoKeyUp(bool ctrlC, bool ctrlW);
    void EditCpfEnter();
    void EditNomeEnter();
    void EditCpfKeyPress();   // Enter
    void EditNomeKeyPress();  // Enter
    void Timer1StartTimer();
    // Shared by the memos: takes the double-clicked word as the key and starts Timer1.
    int PickKey(std::string_view selectedText);

private:
    StudentForm& form_;
};

}  // namespace quiralto::student
