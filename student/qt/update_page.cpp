#include "student/qt/update_page.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/qt/text_conv.h"
#include "common/qt/page_widgets.h"

namespace quiralto::student {

namespace {

// A field choice with its "Atualizar" button, enabled while a field is chosen.
QPushButton* AddFieldChoice(QBoxLayout* layout, const char* comboName, const std::vector<std::string>& items,
                            IndexProperty& chosen, TextProperty& text, const char* buttonName, FlagProperty& enabled,
                            qt::Bindings& bindings) {
    auto* combo = new QComboBox;
    combo->setObjectName(comboName);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& item : items) combo->addItem(qt::ToQString(item));
    bindings.Combo(chosen, text, combo);
    layout->addWidget(combo, 1);
    QPushButton* button = qt::AddButton(layout, buttonName, "Atualizar");
    bindings.Enabled(enabled, button);
    return button;
}

}  // namespace

UpdatePage::UpdatePage(UpdateTab& u, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(BuildGroupUpdate(u, bindings, run), 1);
    layout->addWidget(BuildFieldUpdate(u, bindings, run));
    layout->addWidget(BuildSpecificCases(u, bindings, run));
}

QWidget* UpdatePage::BuildGroupUpdate(UpdateTab& u, qt::Bindings& bindings, qt::HandlerRunner& run) {
    auto* group = new QGroupBox("Atualizar para um grupo de alunos");
    auto* layout = new QVBoxLayout(group);

    SGCorrigir_ = new qt::GridView(u.SGCorrigir, {.editable = true, .sortOnTitleClick = true});
    SGCorrigir_->setObjectName("SGCorrigir");
    SGCorrigir_->TitleClicked = [&u, &run](int col) { run.Run([&] { u.SGCorrigirTitleClick(col); }); };
    layout->addWidget(SGCorrigir_, 1);

    auto* panel11 = new QWidget;
    panel11->setObjectName("Panel11");
    auto* panelLayout = new QVBoxLayout(panel11);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    auto* list = new QHBoxLayout;
    QPushButton* paste = qt::AddButton(list, "BtFromClipboard", "Colar Dados");
    QPushButton* read = qt::AddButton(list, "Button14", "Ler Arquivo");
    QPushButton* clearValues = qt::AddButton(list, "Button4", "Limpar Valores");
    list->addStretch(1);
    qt::AddBoundLabel(list, "LB2", u.LB2, bindings);
    list->addSpacing(12);
    qt::AddBoundLabel(list, "LB3", u.LB3, bindings);
    panelLayout->addLayout(list);
    auto* fields = new QHBoxLayout;
    QPushButton* personal = AddFieldChoice(fields, "CBDadosPessoais", kPersonalFieldChoices, u.CBDadosPessoais,
                                           u.CBDadosPessoaisText, "BtAtualizarPessoais",
                                           u.BtAtualizarPessoaisEnabled, bindings);
    fields->addSpacing(12);
    QPushButton* course = AddFieldChoice(fields, "CBCampoCurso", kCourseFieldChoices, u.CBCampoCurso,
                                         u.CBCampoCursoText, "BtAtualizarCurso", u.BtAtualizarCursoEnabled, bindings);
    panelLayout->addLayout(fields);
    bindings.Enabled(u.Panel11Enabled, panel11);
    layout->addWidget(panel11);

    run.OnClick(paste, [&u] { u.BtFromClipboardClick(); });
    run.OnClick(read, [&u] { u.Button14Click(); });
    run.OnClick(clearValues, [&u] { u.Button4Click(); });
    run.OnClick(personal, [&u] { u.BtAtualizarPessoaisClick(); });
    run.OnClick(course, [&u] { u.BtAtualizarCursoClick(); });
    return group;
}

QWidget* UpdatePage::BuildFieldUpdate(UpdateTab& u, qt::Bindings& bindings, qt::HandlerRunner& run) {
    auto* group = new QGroupBox("Atualizar os campos de todos os alunos no arquivo de migração");
    auto* layout = new QHBoxLayout(group);
    qt::AddLabelledEdit(layout, "Registro:", "EdRegistro", u.EdRegistro, bindings, 40);
    qt::AddLabelledEdit(layout, "Campo:", "EdCampo", u.EdCampo, bindings, 40);
    qt::AddLabelledEdit(layout, "Valor Atual:", "EdAtual", u.EdAtual, bindings, 0,
                    "Deixe em branco caso queira atualizar todos.  Caso contrário, só atualizará o \"valor "
                    "atual\". ");
    qt::AddLabelledEdit(layout, "Novo Valor:", "EdValor", u.EdValor, bindings);
    run.OnClick(qt::AddButton(layout, "BtAtualizar", "Atualizar"), [&u] { u.BtAtualizarClick(); });
    return group;
}

QWidget* UpdatePage::BuildSpecificCases(UpdateTab& u, qt::Bindings& bindings, qt::HandlerRunner& run) {
    auto* group = new QGroupBox("Casos específicos");
    group->setObjectName("GB_ABI");
    auto* layout = new QVBoxLayout(group);
    auto* buttons = new QHBoxLayout;
    for (std::size_t i = 0; i < u.Areas.entries.size(); ++i) {
        auto* button = new QPushButton(qt::ToQString(u.Areas.entries[i].caption));
        buttons->addWidget(button);
        run.OnClick(button, [&u, i] { u.BtABIClick(u.Areas.entries[i]); });
    }
    if (!u.Areas.entries.empty())
        run.OnClick(qt::AddButton(buttons, "Button17", "Corrigir ABIs"), [&u] { u.Button17Click(); });
    buttons->addStretch(1);
    layout->addLayout(buttons);
    QLabel* problem = qt::AddBoundLabel(layout, "LbAreas", u.LbAreas, bindings);
    problem->setWordWrap(true);
    problem->setVisible(!u.LbAreas.Get().empty());
    // An installation without area-of-entry courses has nothing to offer here.
    group->setVisible(!u.Areas.entries.empty() || !u.LbAreas.Get().empty());
    return group;
}

}  // namespace quiralto::student
