/*
 * Builds a page with an editable memo on the left and a column of correction and count buttons on
 * the right. Each click runs one method of the tab through the handler runner.
 */
#include "teacher/qt/data_page.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "common/qt/page_widgets.h"

namespace quiralto::teacher {

DataPage::DataPage(DataTab& d, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(qt::NewMemo("MmDados", d.MmDados, bindings, /*readOnly=*/false), 1);
    auto* buttons = new QVBoxLayout;
    // The array order is the order on the page, from top to bottom. The last two entries add an
    // explanatory text; the others leave that field at its default.
    const qt::HandlerButton corrections[] = {
        {"BtCorRaca", "Cor/Raça", [&d] { d.BtCorRacaClick(); }},
        {"BtAtualizaCorRaca", "Atualiza Cor/Raca", [&d] { d.BtAtualizaCorRacaClick(); }},
        {"Button3", "Corrige em Exercício", [&d] { d.Button3Click(); }},
        {"Button4", "Corrige Deficiência", [&d] { d.Button4Click(); }},
        {"Button6", "Ensino sem Curso", [&d] { d.Button6Click(); },
         "CPFs dos docentes com ensino de graduação e sem vínculo a curso"},
        {"Button8", "Mestres/Doutores", [&d] { d.Button8Click(); }, "Conta os mestres e os doutores"},
    };
    for (const qt::HandlerButton& button : corrections) qt::AddButton(buttons, button, run);
    // The stretch keeps the buttons together at the top.
    buttons->addStretch(1);
    layout->addLayout(buttons);
}

}  // namespace quiralto::teacher
