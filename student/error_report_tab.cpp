#include "student/error_report_tab.h"

#include <algorithm>
#include <filesystem>

#include "common/delimited_reader.h"
#include "common/file_io.h"
#include "common/form/module_frame.h"
#include "common/settings.h"
#include "common/text_utils.h"
#include "student/student_lookup.h"

namespace quiralto::student {

namespace {

constexpr std::string_view kReportMask = "*Relatorio_erros*.txt";

// A file mask of the folder listing: "*" stands for any run of characters,
// letters match without case.
bool MatchesMask(std::string_view name, std::string_view mask) {
    const std::size_t star = mask.find('*');
    if (star == std::string_view::npos) return EqualsIgnoreCase(name, mask);
    if (name.size() < star || !EqualsIgnoreCase(name.substr(0, star), mask.substr(0, star))) return false;
    const std::string_view rest = mask.substr(star + 1);
    for (std::size_t from = star; from <= name.size(); ++from)
        if (MatchesMask(name.substr(from), rest)) return true;
    return false;
}

// A report of the file `base` (its name without folder and extension): the
// base name, exactly, followed by "Relatorio_erros" (after one separator or
// none), so that the report of alunos.txt is never alunos2024's.
bool IsReportOf(std::string_view name, std::string_view base) {
    if (!name.starts_with(base)) return false;
    std::string_view rest = name.substr(base.size());
    if (!rest.empty() && (rest[0] == '_' || rest[0] == '-' || rest[0] == ' ')) rest.remove_prefix(1);
    return rest.starts_with("Relatorio_erros");
}

}  // namespace

std::vector<std::string> ErrorReportFiles(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(PathOf(folder), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        std::string name = PathText(it->path().filename());
        if (MatchesMask(name, kReportMask)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

ErrorReportTab::ErrorReportTab(ModuleFrame& frame, StudentLookup& lookup) : frame_(frame), lookup_(lookup) {
    MmErros2.Subscribe([this](const MemoChange& change) {
        if (change.kind == MemoChange::Appended) NormalizeMemoLineEnds(MmErros2, change.first);
        else if (change.kind != MemoChange::ScrollToEnd) MmErros2Change();
    });
}

void ErrorReportTab::LoadReport(const std::string& path, const std::string& shownName) {
    // Only shown, never written back: a report in a single-byte code page is shown as such.
    ReaderOptions options = SideFileOptions();
    options.keepEmptyLines = true;
    MmErros2.SetLines(ReadTextLines(path, options));
    LbErros2.Set(shownName);
}

void ErrorReportTab::AttachErrorReport(const std::string& migrationFilePath) {
    const std::string base = BaseNameOf(migrationFilePath);
    if (Contains(UpperCase(base), "ERRO")) return;
    for (const std::string& name : ErrorReportFiles(frame_.ErrorsFolder)) {
        if (!IsReportOf(name, base)) continue;
        try {
            LoadReport(WithTrailingDelimiter(frame_.ErrorsFolder) + name, name);
        } catch (const std::exception&) {
            continue;  // a report that cannot be read is passed over without a word
        }
        frame_.ui.ShowMessage("Aviso: Arquivo com relatório de erros associado encontrado e carregado!");
        frame_.PageIndex.Set(TabErros);
    }
}

void ErrorReportTab::BtClipboardErros1Click() { MmErros2.SetText(NormalizeLineEnds(frame_.ui.ClipboardText())); }

void ErrorReportTab::BtAbrirPastaErrosClick() {
    if (const auto folder = frame_.ui.SelectFolder(frame_.ErrorsFolder)) frame_.ErrorsFolder = *folder;
}

void ErrorReportTab::MmErros2Change() { NormalizeMemoLineEnds(MmErros2); }

int ErrorReportTab::MmErros2DblClick(std::string_view selectedText) { return lookup_.PickKey(selectedText); }

void ErrorReportTab::MmErros2KeyUp(bool ctrlC) {
    if (!ctrlC) return;
    const std::string copied = TrimCopy(RemoveAll(frame_.ui.ClipboardText(), '|'));
    if (!IsInt64(copied)) return;
    const std::string digits = RemoveAll(RemoveAll(copied, '.'), '-');
    if (digits.size() != 11 || !IsInt64(digits)) return;
    lookup_.EditCpf.Set(copied);
    lookup_.SearchCpf();
}

}  // namespace quiralto::student
