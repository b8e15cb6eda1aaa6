// The "Cópia" tab: every student block whose records meet up to three field
// criteria is copied, as migration-file lines, into a memo.
#pragma once

#include "common/memo_model.h"
#include "common/observable.h"
#include "student/student_lookup.h"

namespace quiralto::student {

class CopyTab {
public:
    CopyTab(ModuleFrame& frame, StudentLookup& lookup) : frame_(frame), lookup_(lookup) {}

    // "Critério para cópia de registro": record type, field number and value
    // of each criterion; criteria 2 and 3 count only while their box is
    // checked (their edits are enabled exactly then).
    TextProperty EdRegistro1{"42"}, EdCampo1, EdAtual1;
    TextProperty EdRegistro2{"42"}, EdCampo2, EdAtual2;
    TextProperty EdRegistro3{"42"}, EdCampo3, EdAtual3;
    FlagProperty CBCopia2;
    FlagProperty CBCopia3;
    FlagProperty GroupBox8Enabled{true};
    TextProperty LBC{"Processamento:"};
    MemoModel Memo2;  // "Registros copiados"

    void BtCopiarClick();

private:
    ModuleFrame& frame_;
    StudentLookup& lookup_;
};

}  // namespace quiralto::student
