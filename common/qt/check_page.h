// The "Verificação" tab of every module window: the page over the frame's
// CheckTab.
#pragma once

#include <QWidget>

#include "common/form/check_tab.h"
#include "common/qt/bindings.h"
#include "common/qt/grid_view.h"
#include "common/qt/handler_runner.h"
#include "common/qt/page_widgets.h"

namespace quiralto::qt {

class CheckPage : public QWidget {
    Q_OBJECT
public:
    CheckPage(CheckTab& tab, Bindings& bindings, HandlerRunner& run, QWidget* parent = nullptr);
    GridView* Problems() { return sgVerificacao_; }

private:
    GridView* sgVerificacao_;
};

// The "Verificar" button of the module's file buttons, beside "Salvar".
inline HandlerButton CheckButton(CheckTab& tab) {
    return {"BtVerificar", "Verificar", [&tab] { tab.BtVerificarClick(); },
            "Verifica o arquivo pelas regras do módulo antes de enviá-lo ao INEP"};
}

}  // namespace quiralto::qt
