/*
 * Run, RunOutsideHistory and the clicks wired by OnClick all go through Execute and share one
 * guard, running_. It is set before the first flush, so a run asked for during that flush or
 * inside the handler is refused, not queued.
 */
#include "common/qt/handler_runner.h"

#include <exception>
#include <new>
#include <string>

namespace quiralto::qt {

bool HandlerRunner::Run(const std::function<void()>& handler, std::string_view operation) {
    return Execute(handler, history_, operation);
}

bool HandlerRunner::RunOutsideHistory(const std::function<void()>& handler) { return Execute(handler, nullptr, {}); }

bool HandlerRunner::Execute(const std::function<void()>& handler, EditHistory* history, std::string_view operation) {
    if (running_) return false;
    running_ = true;
    bindings_.Flush();
    // Begun after the flush, so typing that was still pending is written before this step opens.
    if (history) history->Begin(operation);
    try {
        handler();
    } catch (const std::bad_alloc&) {
        ui_.ShowMessage("Memória insuficiente para concluir a operação.");
    } catch (const std::exception& e) {
        ui_.ShowMessage(std::string("Erro: ") + e.what());
    }
    if (history) history->End();
    bindings_.Flush();
    running_ = false;
    return true;
}

void HandlerRunner::OnClick(QAbstractButton* button, std::function<void()> handler, std::string_view operation) {
    // The caption is copied because the view's text may not outlive this call.
    QObject::connect(
        button, &QAbstractButton::clicked, button,
        [this, handler = std::move(handler), operation = std::string(operation)] { Run(handler, operation); });
}

}  // namespace quiralto::qt
