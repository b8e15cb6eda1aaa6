// The "Editar" menu of a window whose form keeps an undo history:
// "Desfazer <operação>" (Ctrl+Z) and "Refazer <operação>" (Ctrl+Y or
// Ctrl+Shift+Z), each enabled only when there is a step to take back or to
// make again. In an edit or a memo the same keys undo the typing there.
#pragma once

#include <QString>
#include <functional>

#include "common/form/edit_history.h"
#include "common/qt/bindings.h"
#include "common/qt/handler_runner.h"

class QMenu;
class QWidget;

namespace quiralto::qt {

struct EditMenuHandlers {
    std::function<void()> undo;
    std::function<void()> redo;
    // Shows the history's note (its oldest steps dropped) for a while.
    std::function<void(const QString& note)> showNote;
};

// Makes every run of `run` a step of `history` and returns the menu.
QMenu* NewEditMenu(EditHistory& history, EditMenuHandlers handlers, Bindings& bindings, HandlerRunner& run,
                   QWidget* parent);

}  // namespace quiralto::qt
