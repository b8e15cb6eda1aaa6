// Runs the form's event handlers for a window: pending typing reaches the
// models first, a handler never starts while another runs (long loops let
// the window process events), an unexpected error becomes a message
// instead of ending the program, and each run is one step of the form's
// undo history (what a failed run changed can be undone too).
#pragma once

#include <QAbstractButton>
#include <functional>
#include <string_view>

#include "common/form/edit_history.h"
#include "common/qt/bindings.h"
#include "common/ui_port.h"

namespace quiralto::qt {

// The names of the steps no button names: a cell of the main grid edited,
// the main grid sorted by a click on a column title.
inline constexpr std::string_view kCellEditStep = "edição da célula";
inline constexpr std::string_view kSortStep = "ordenação";

class HandlerRunner {
public:
    HandlerRunner(Bindings& bindings, UiPort& ui) : bindings_(bindings), ui_(ui) {}

    // Returns false when the handler did not run (another one was running).
    // `operation` names the step in the "Editar" menu (a button's caption).
    bool Run(const std::function<void()>& handler, std::string_view operation = {});
    // A run that is no step of its own: undoing and redoing one.
    bool RunOutsideHistory(const std::function<void()>& handler);
    bool Running() const { return running_; }

    // The history the runs are steps of; null: none.
    void SetHistory(EditHistory* history) { history_ = history; }

    // Runs `handler` when the button is clicked, as the step `operation`.
    void OnClick(QAbstractButton* button, std::function<void()> handler, std::string_view operation = {});

private:
    bool Execute(const std::function<void()>& handler, EditHistory* history, std::string_view operation);

    Bindings& bindings_;
    UiPort& ui_;
    EditHistory* history_ = nullptr;
    bool running_ = false;
};

}  // namespace quiralto::qt
