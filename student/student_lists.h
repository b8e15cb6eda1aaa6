// The student lists of the "Busca" tab: the CPFs of one or several migration
// files, the RAs, and the CPFs of the enrolled students, appended to the
// found-records memo.
#pragma once

#include <string>
#include <vector>

#include "common/ui_port.h"
#include "common/form/module_frame.h"

namespace quiralto::student {

class StudentLists {
public:
    explicit StudentLists(ModuleFrame& frame) : frame_(frame) {}

    void BtJuntarCPFClick();  // "Listar CPFs"
    void Button12Click();     // "Listar RAs"
    void Button10Click();     // "Listar CPFs Matriculados"

private:
    Answer AskCopyCurrentFile();
    // The CPFs of the chosen migration files, read beside the open table
    // (which stays as it is); files that cannot be read are named.
    void ListCpfsOfFiles();
    void AppendToFoundRecords(const std::vector<std::string>& lines);

    ModuleFrame& frame_;
};

}  // namespace quiralto::student
