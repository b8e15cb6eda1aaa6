// The cleaning buttons above the main grid (panel "PainelTarvina") and the
// listing button "Alunos Desatualizados" of the "Busca" tab.
//
// Every change to the RecordTable marks it unsaved, so that closing the
// window asks before the work is lost.
#pragma once

#include <string>
#include <string_view>
#include "student/student_lookup.h"

namespace quiralto::student {

class Cleaning {
public:
    Cleaning(ModuleFrame& frame, StudentLookup& lookup) : frame_(frame), lookup_(lookup) {}

    void BtClipboardCursosClick();    // "Corrigir Licenc."
    void BtExcluirLinhaClick();       // "Excluir Linha"
    void BtExcluirDupClick();         // "Excluir Duplic."
    void BtExcluirErrosClick();       // "Excluir Erros"
    void BtExcluriDesvincClick();     // "Excluir Desvinc."
    void Button15Click();             // "Recentes"
    void Button6Click();              // "Corrigir"
    void BtAlunosAtualizadosClick();  // "Alunos Desatualizados"

    // The academic degree of a course in the e-MEC grid, in capitals; empty
    // for an empty code or a course not in the grid.
    std::string CourseDegree(std::string_view code) const;

private:
    // The steps of "Excluir Duplic."; each returns the rows it deleted.
    int DeleteAdjacentDuplicates();
    int DeleteRepeatedBlocks();
    // True when it extracted students (its run refreshed the counts then).
    bool LookUpEveryStudentByCpf(int operation);
    // Copies into the found-records memo every student that has a record 42
    // meeting the test; returns the number of records that met it.
    template <typename Test> int CopyStudentsWhere(Test test);
    void TableChanged();

    ModuleFrame& frame_;
    StudentLookup& lookup_;
};

}  // namespace quiralto::student
