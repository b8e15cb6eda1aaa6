// What the programs ask of the desktop: folders, the toolkit's own texts in
// Brazilian Portuguese, application set-up.
#pragma once

#include <QApplication>
#include <string>

#include "common/settings.h"
#include "common/ui_port.h"

namespace quiralto::qt {

// Documents from the desktop's standard places; the installed data beside
// the program (<folder of the program>/../share/quiralto).
class QtPlatformFolders : public PlatformFolders {
public:
    std::string DocumentsFolder() const override;
    std::string CommonSuiteFolder() const override;
    std::string LocalAppDataFolder() const override;
    std::string ProgramFolder() const override;
};

// Installs Qt's own Brazilian Portuguese catalogue, so standard buttons and
// dialogs read "Sim", "Não", "Cancelar". A missing catalogue changes nothing.
void TranslateToolkitTexts(QApplication& app);

// Names the application, sets the locale's conventions and the toolkit texts,
// and notes the file the program was given (NoteFileGivenAtStart).
// `decimalPoint`: the student program formats and reads numbers with "."
// whatever the system's regional settings.
void SetUpApplication(QApplication& app, const char* programName, bool decimalPoint);

// The file the desktop hands a program ("Abrir com", a file dropped on its
// icon or menu entry) is its first command-line argument. Noted as an
// absolute path in the system's spelling; the main window opens it once it
// has started (ModuleWindow). Taking it leaves nothing noted.
void NoteFileGivenAtStart(const QStringList& arguments);
std::string TakeFileGivenAtStart();

}  // namespace quiralto::qt
