// Runs the form's event handlers for a window: pending typing reaches the
// models first, a handler never starts while another runs (long loops let
// the window process events), and an unexpected error becomes a message
// instead of ending the program.
#pragma once

#include <QAbstractButton>
#include <functional>

#include "common/qt/bindings.h"
#include "common/ui_port.h"

namespace quiralto::qt {

class HandlerRunner {
public:
    HandlerRunner(Bindings& bindings, UiPort& ui) : bindings_(bindings), ui_(ui) {}

    // Returns false when the handler did not run (another one was running).
    bool Run(const std::function<void()>& handler);
    bool Running() const { return running_; }

    // Runs `handler` when the button is clicked.
    void OnClick(QAbstractButton* button, std::function<void()> handler);

private:
    Bindings& bindings_;
    UiPort& ui_;
    bool running_ = false;
};

}  // namespace quiralto::qt
