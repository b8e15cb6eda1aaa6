// The "Erros" tab: INEP's error report of the opened migration file, found in
// the errors folder or pasted, and the double-click search of the student it names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/memo_model.h"
#include "common/observable.h"
#include "student/student_lookup.h"

namespace quiralto::student {

// A name INEP gives its reports: "Relatorio_erros" in it, in any case.
bool IsErrorReportName(std::string_view name);

// The names of the files in `folder` that the mask "*Relatorio_erros*.txt"
// lists (letters compared without case), sorted by name; none when the
// folder cannot be read.
std::vector<std::string> ErrorReportFiles(const std::string& folder);

class ErrorReportTab {
public:
    ErrorReportTab(ModuleFrame& frame, StudentLookup& lookup);
    ErrorReportTab(const ErrorReportTab&) = delete;
    ErrorReportTab& operator=(const ErrorReportTab&) = delete;

    MemoModel MmErros2;
    TextProperty LbErros2;

    void AttachErrorReport(const std::string& migrationFilePath);
    void BtClipboardErros1Click();
    void BtAbrirPastaErrosClick();
    void MmErros2Change();
    // `selectedText`: the word the double-click selected. Returns the length
    // the memo's selection should get.
    int MmErros2DblClick(std::string_view selectedText);
    void MmErros2KeyUp(bool ctrlC);
    // Loads a report into the memo and shows `shownName` in LbErros2 (the
    // caller shows the tab). Throws FileError when the file cannot be read.
    void LoadReport(const std::string& path, const std::string& shownName);

private:
    ModuleFrame& frame_;
    StudentLookup& lookup_;
};

}  // namespace quiralto::student
