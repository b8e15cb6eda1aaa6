/*
 * Lays out a read-only memo above a row of three buttons. The memo is bound to MmSituacao, so the
 * page shows what the tab puts there without handling the text itself. Clicks go through the
 * runner to the SummaryTab, which the lambdas hold by reference and which must outlive the page.
 */
#include "student/qt/summary_page.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/qt/page_widgets.h"

namespace quiralto::student {

SummaryPage::SummaryPage(SummaryTab& s, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);

    auto* group = new QGroupBox("Dados Coletados: ");
    auto* groupLayout = new QVBoxLayout(group);
    QPlainTextEdit* memo = qt::NewMemo("MmSituacao", s.MmSituacao, bindings, /*readOnly=*/true);
    // The labels line their counts up with blanks.
    memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    groupLayout->addWidget(memo);
    // The stretch gives the memo the spare height, so the button row keeps its own.
    layout->addWidget(group, 1);

    auto* buttons = new QHBoxLayout;
    qt::AddButton(buttons,
                  {"BtCorRaca", "Cor/Raça não declarado", [&s] { s.BtCorRacaClick(); }, "Mostra a lista de RAs"}, run);
    qt::AddButton(buttons, {"BtAtualizarDados", "Atualizar Dados", [&s] { s.BtAtualizarDadosClick(); }}, run);
    qt::AddButton(buttons, {"Button8", "Reserva de Vagas", [&s] { s.Button8Click(); }}, run);
    buttons->addStretch(1);
    layout->addLayout(buttons);
}

}  // namespace quiralto::student
