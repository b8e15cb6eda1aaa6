/*
 * Gets the institution's code and name from the officer and saves them with the shared settings. A
 * code already present ends the call at once; otherwise the question repeats until the answer is
 * valid or cancelled, and the name is asked only after a valid code.
 */
#include "common/institution.h"

#include "common/file_io.h"
#include "common/text_utils.h"

namespace quiralto {

void AskInstitutionIdentity(SharedSettings& settings, UiPort& ui, const PlatformFolders& platform) {
    if (!settings.InstitutionCode.empty()) return;
    std::string prompt = "Informe o código da instituição (IES) no INEP.\r"
                         "Ele vai no cabeçalho dos arquivos de migração salvos:";
    while (true) {
        const auto code = ui.AskText(prompt, "Código da IES", "");
        if (!code) return;
        const std::string trimmed(Trim(*code));
        // "12a4" is refused because its digits alone, "124", differ from it. An empty answer would
        // equal its own digits, hence the separate test.
        if (!trimmed.empty() && DigitsOnly(trimmed) == trimmed) {
            settings.InstitutionCode = trimmed;
            break;
        }
        prompt = "O código da IES deve conter apenas números.\rInforme o código da instituição (IES) no INEP:";
    }
    if (settings.InstitutionName.empty()) {
        if (auto name = ui.AskText("Informe o nome da instituição:", "Nome da IES", "")) {
            settings.InstitutionName = std::string(Trim(*name));
        }
    }
    try {
        SaveSharedSettings(platform, settings);
    } catch (const FileError& e) {
        // The answers stay in `settings` even when saving them fails.
        ui.ShowMessage(e.what());
    }
}

}  // namespace quiralto
