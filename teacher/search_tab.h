// The "Busca" tab: step-by-step searches by CPF, name and course (each press
// goes on to the next teacher holding the text), and the found-records memo
// with its file.
#pragma once

#include "common/memo_model.h"
#include "common/observable.h"

namespace quiralto {
class ModuleFrame;
}

namespace quiralto::teacher {

class TeacherLookup;

class SearchTab {
public:
    SearchTab(ModuleFrame& frame, TeacherLookup& lookup);
    SearchTab(const SearchTab&) = delete;
    SearchTab& operator=(const SearchTab&) = delete;

    // The frame's found-records memo ("Dados Extraidos") and its label.
    MemoModel& MmErros;
    TextProperty& lbErros;
    TextProperty EditCpf, EditNome, EditCurso;

    void BtPesquisarCPFClick();
    void BtPesquisarNomeClick();
    void BtPesquisarCursoClick();
    // Leaving a box after typing in it.
    void EditCpfEditingDone();
    void EditNomeEditingDone();
    // Entering a box empties it.
    void EditCpfEnter() { EditCpf.Set(""); }
    void EditNomeEnter() { EditNome.Set(""); }
    void EditCursoEnter() { EditCurso.Set(""); }

    void BtSalvarErrosClick();
    void BtAbrirPastaErrosClick();
    void BrCorrigirMemoClick();
    void BtClipboardErrosClick();

private:
    // True when a teacher file is loaded (a teacher, then a link).
    bool TeacherFileLoaded() const;
    // Past the last row the next search starts from the top and the box is emptied.
    bool EndOfTable(TextProperty& box);
    // A miss after earlier finds only ends the round; a miss without any tells the officer.
    void NotFound(const std::string& message);

    ModuleFrame& frame_;
    TeacherLookup& lookup_;
};

}  // namespace quiralto::teacher
