/*
 * Stacks the status label, the course list and the warning on one page. All three show the state
 * of the NamesTab, and a click on a column title goes back to it through the runner to sort the
 * list.
 */
#include "course/qt/names_page.h"

#include <QLabel>
#include <QVBoxLayout>

#include "common/qt/page_widgets.h"

namespace quiralto::course {

NamesPage::NamesPage(NamesTab& n, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    QLabel* filter = qt::NewStatusLabel("LbFiltro");
    bindings.Label(n.LbFiltro, filter);
    layout->addWidget(filter);

    SGCursosNomes_ = new qt::GridView(n.SGCursosNomes, {.editable = true, .sortOnTitleClick = true}, this);
    SGCursosNomes_->setObjectName("SGCursosNomes");
    SGCursosNomes_->TitleClicked = [&n, &run](int col) { run.Run([&] { n.SGCursosNomesTitleClick(col); }); };
    // The stretch of 1 gives the spare height to the list.
    layout->addWidget(SGCursosNomes_, 1);

    PNAviso_ = new QLabel("Curso Não Localizado - Atualize a lista de cursos", this);
    PNAviso_->setObjectName("PNAviso");
    PNAviso_->setAlignment(Qt::AlignCenter);
    PNAviso_->setMinimumHeight(40);
    PNAviso_->setStyleSheet("QLabel { background: yellow; color: red; font-weight: bold; }");
    // The page never shows or hides the warning itself: the flag, shared with the course lookup,
    // decides.
    bindings.Visible(n.PNAvisoVisible, PNAviso_);
    layout->addWidget(PNAviso_);
}

}  // namespace quiralto::course
