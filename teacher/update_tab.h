// The "Atualização" tab: research, extension and research-grant flags set
// for a pasted list of CPFs; a course link added for a list of CPFs or
// names; one course link removed.
#pragma once

#include "common/memo_model.h"
#include "common/observable.h"
#include "teacher/activity_update.h"

namespace quiralto {
class ModuleFrame;
}

namespace quiralto::teacher {

class TeacherLookup;

class UpdateTab {
public:
    UpdateTab(ModuleFrame& frame, TeacherLookup& lookup);
    UpdateTab(const UpdateTab&) = delete;
    UpdateTab& operator=(const UpdateTab&) = delete;

    MemoModel MmCPF;       // one CPF or one name a line
    IndexProperty rgTip;   // "TIPO": 0 "CPF", 1 "Nome"
    TextProperty EdCurso;  // "CD Curso"

    void BtPesquisaClick() { UpdateFlags(Activity::Research); }
    void BtExtensaoClick() { UpdateFlags(Activity::Extension); }
    void BtBolsitaClick() { UpdateFlags(Activity::Grant); }
    void BtCursoClick();
    void Button1Click();

private:
    void UpdateFlags(Activity activity);
    // The table's rows moved: the counts and the records on show follow.
    void ShowChangedTable();

    ModuleFrame& frame_;
    TeacherLookup& lookup_;
};

}  // namespace quiralto::teacher
