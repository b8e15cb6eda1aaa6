/*
 * Builds the page on which a list typed into a memo is applied to teachers through an UpdateTab.
 * The memo, the radio choice and the course code are bound to the tab's properties, so its click
 * handlers read their input from there and not from the widgets. Each button runs its handler
 * through the HandlerRunner; the tab and the runner are held by reference and must outlive the
 * page.
 */
#include "teacher/qt/update_page.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/qt/page_widgets.h"

namespace quiralto::teacher {

UpdatePage::UpdatePage(UpdateTab& u, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* group = new QGroupBox("Associar dados aos Docentes (Pesquisa, Extensão, Bolsa e Curso)");
    auto* groupLayout = new QHBoxLayout(group);
    groupLayout->addWidget(qt::NewMemo("MmCPF", u.MmCPF, bindings, /*readOnly=*/false), 1);
    auto* buttons = new QVBoxLayout;
    const qt::HandlerButton updates[] = {
        {"BtPesquisa", "Proj. Pesquisa", [&u] { u.BtPesquisaClick(); }},
        {"BtExtensao", "Proj. Extensão", [&u] { u.BtExtensaoClick(); }},
        {"BtBolsita", "Bolsa Pesquisa", [&u] { u.BtBolsitaClick(); }},
        {"Button1", "Exluir Curso", [&u] { u.Button1Click(); }, "Exluir curso selecionado"},
    };
    for (const qt::HandlerButton& button : updates) qt::AddButton(buttons, button, run);

    auto* course = new QGroupBox("Associar curso");
    auto* courseLayout = new QVBoxLayout(course);
    auto* kind = new QGroupBox("TIPO");
    kind->setObjectName("rgTip");
    auto* kindLayout = new QVBoxLayout(kind);
    // The group is no widget and appears in no layout; its parent, the box, owns it. It keeps the
    // two options exclusive.
    auto* kinds = new QButtonGroup(kind);
    // The loop index becomes the button id, 0 for CPF and 1 for Nome. Changing the order of the
    // options changes the number that stands for each, so the code reading rgTip would have to
    // change with it.
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(i == 0 ? "CPF" : "Nome");
        kinds->addButton(option, i);
        kindLayout->addWidget(option);
    }
    bindings.Choice(u.rgTip, kinds);
    courseLayout->addWidget(kind);
    auto* code = new QHBoxLayout;
    qt::AddLabelledEdit(code, "CD Curso", "EdCurso", u.EdCurso, bindings, 90);
    courseLayout->addLayout(code);
    qt::AddButton(courseLayout, {"BtCurso", "Curso", [&u] { u.BtCursoClick(); }, "Atribuir curso aos docentes informados"},
                  run);
    buttons->addWidget(course);
    buttons->addStretch(1);
    groupLayout->addLayout(buttons);
    layout->addWidget(group, 1);
}

}  // namespace quiralto::teacher
