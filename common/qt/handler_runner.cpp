#include "common/qt/handler_runner.h"

#include <exception>
#include <new>

namespace quiralto::qt {

bool HandlerRunner::Run(const std::function<void()>& handler) {
    if (running_) return false;
    running_ = true;
    bindings_.Flush();
    try {
        handler();
    } catch (const std::bad_alloc&) {
        ui_.ShowMessage("Memória insuficiente para concluir a operação.");
    } catch (const std::exception& e) {
        ui_.ShowMessage(std::string("Erro: ") + e.what());
    }
    bindings_.Flush();
    running_ = false;
    return true;
}

void HandlerRunner::OnClick(QAbstractButton* button, std::function<void()> handler) {
    QObject::connect(button, &QAbstractButton::clicked, button, [this, handler = std::move(handler)] { Run(handler); });
}

}  // namespace quiralto::qt
