// The tab "Pesquisar / Inserir Curso": the secondary migration file
// MmMigracao, built from the laboratories of one course, to which the
// officer adds a link to a new course or from which he removes a course.
#pragma once

#include <string>

#include "common/form/module_frame.h"
#include "common/memo_model.h"
#include "common/observable.h"
#include "common/string_grid.h"
#include "common/ui_port.h"

namespace quiralto::laboratory {

class CourseLinkTab {
public:
    explicit CourseLinkTab(ModuleFrame& frame);
    CourseLinkTab(const CourseLinkTab&) = delete;
    CourseLinkTab& operator=(const CourseLinkTab&) = delete;

    MemoModel MmMigracao;     // "Arquivo de Migração Secundário (usado para correção)"
    TextProperty EditCurso;   // the course searched
    TextProperty EditCurso2;  // the course to link
    TextProperty EditCurso3;  // the course to remove

    // "Pesquisar Curso": every laboratory linked to the course is copied
    // into the memo with its link records up to that link.
    void BtPesquisarNomeCursoClick();
    // "Incluir Curso Novo": every laboratory of the memo without a link to
    // the course gets one.
    void BtIncluirCursoClick();
    // "Excluir Curso": every link of the memo to the course goes.
    void BtExcluirCursoClick();

private:
    ModuleFrame& frame_;
};

}  // namespace quiralto::laboratory
