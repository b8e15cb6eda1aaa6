/*
 * Builds three stacked groups that edit the loaded records: values for a list of students, one
 * field across the file, and buttons for specific cases. The page computes nothing itself. Edits,
 * choices and labels are bound to properties of the UpdateTab, button clicks and title clicks run
 * its handlers through the HandlerRunner, and its flags enable or disable controls. The lambdas
 * hold the tab by reference, so it must outlive the page.
 */
#include "student/qt/update_page.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/qt/page_widgets.h"
#include "common/qt/text_conv.h"

namespace quiralto::student {

namespace {

// A field choice with its "Atualizar" button, enabled while a field is chosen.
void AddFieldChoice(QBoxLayout* layout, const char* comboName, const std::vector<std::string>& items,
                    IndexProperty& chosen, TextProperty& text, const qt::HandlerButton& update, FlagProperty& enabled,
                    qt::Bindings& bindings, qt::HandlerRunner& run) {
    auto* combo = new QComboBox;
    combo->setObjectName(comboName);
    // The user may type as well as pick, which is why both an index and a text are bound below.
    combo->setEditable(true);
    // Typed text is not added to the list, so an index keeps meaning a position in items.
    combo->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& item : items) combo->addItem(qt::ToQString(item));
    // Bound after the filling, because QComboBox makes the first item current when it is added to
    // an empty box, and a binding in place by then could take that for a choice.
    bindings.Combo(chosen, text, combo);
    layout->addWidget(combo, 1);
    bindings.Enabled(enabled, qt::AddButton(layout, update, run));
}

}  // namespace

UpdatePage::UpdatePage(UpdateTab& u, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    // The group with the grid takes the spare height; the two below keep their own.
    layout->addWidget(BuildGroupUpdate(u, bindings, run), 1);
    layout->addWidget(BuildFieldUpdate(u, bindings, run));
    layout->addWidget(BuildSpecificCases(u, bindings, run));
}

QWidget* UpdatePage::BuildGroupUpdate(UpdateTab& u, qt::Bindings& bindings, qt::HandlerRunner& run) {
    auto* group = new QGroupBox("Atualizar para um grupo de alunos");
    auto* layout = new QVBoxLayout(group);

    SGCorrigir_ = new qt::GridView(u.SGCorrigir, {.editable = true, .sortOnTitleClick = true});
    SGCorrigir_->setObjectName("SGCorrigir");
    // The page passes the column on and leaves the reaction to the tab's handler.
    SGCorrigir_->TitleClicked = [&u, &run](int col) { run.Run([&] { u.SGCorrigirTitleClick(col); }); };
    layout->addWidget(SGCorrigir_, 1);

    auto* panel11 = new QWidget;
    panel11->setObjectName("Panel11");
    auto* panelLayout = new QVBoxLayout(panel11);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    // The first row of the panel fills or empties the list and shows its two labels; the second
    // holds the field choices.
    auto* list = new QHBoxLayout;
    qt::AddButton(list, {"BtFromClipboard", "Colar Dados", [&u] { u.BtFromClipboardClick(); }}, run);
    qt::AddButton(list, {"Button14", "Ler Arquivo", [&u] { u.Button14Click(); }}, run);
    qt::AddButton(list, {"Button4", "Limpar Valores", [&u] { u.Button4Click(); }}, run);
    list->addStretch(1);
    qt::AddBoundLabel(list, "LB2", u.LB2, bindings);
    list->addSpacing(12);
    qt::AddBoundLabel(list, "LB3", u.LB3, bindings);
    panelLayout->addLayout(list);
    auto* fields = new QHBoxLayout;
    AddFieldChoice(fields, "CBDadosPessoais", kPersonalFieldChoices, u.CBDadosPessoais, u.CBDadosPessoaisText,
                   {"BtAtualizarPessoais", "Atualizar", [&u] { u.BtAtualizarPessoaisClick(); }},
                   u.BtAtualizarPessoaisEnabled, bindings, run);
    fields->addSpacing(12);
    AddFieldChoice(fields, "CBCampoCurso", kCourseFieldChoices, u.CBCampoCurso, u.CBCampoCursoText,
                   {"BtAtualizarCurso", "Atualizar", [&u] { u.BtAtualizarCursoClick(); }}, u.BtAtualizarCursoEnabled,
                   bindings, run);
    panelLayout->addLayout(fields);
    // Qt disables the children of a disabled widget whatever their own state. An "Atualizar"
    // button above is thus usable when both this flag and its own are on; with the panel off, its
    // own flag alone does not revive it.
    bindings.Enabled(u.Panel11Enabled, panel11);
    layout->addWidget(panel11);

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
    // The click passes no values: the four edits are bound to the tab, where the handler finds
    // them.
    qt::AddButton(layout, {"BtAtualizar", "Atualizar", [&u] { u.BtAtualizarClick(); }}, run);
    qt::AddProgressLabel(layout, "LBA", u.LBA, bindings);
    return group;
}

QWidget* UpdatePage::BuildSpecificCases(UpdateTab& u, qt::Bindings& bindings, qt::HandlerRunner& run) {
    auto* group = new QGroupBox("Casos específicos");
    group->setObjectName("GB_ABI");
    auto* layout = new QVBoxLayout(group);
    auto* buttons = new QHBoxLayout;
    // Each lambda copies the index and looks the entry up at click time, so button 0 uses
    // entries[0] as it is then. The entries must not be removed or reordered once the page is
    // built.
    for (std::size_t i = 0; i < u.Areas.entries.size(); ++i) {
        qt::AddButton(buttons, {"", u.Areas.entries[i].caption.c_str(), [&u, i] { u.BtABIClick(u.Areas.entries[i]); }},
                      run);
    }
    // Without entries there are no area buttons, and the general correction is left out with them.
    if (!u.Areas.entries.empty())
        qt::AddButton(buttons, {"Button17", "Corrigir ABIs", [&u] { u.Button17Click(); }}, run);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    QLabel* problem = qt::AddBoundLabel(layout, "LbAreas", u.LbAreas, bindings);
    problem->setWordWrap(true);
    // Decided once, from the text held now, as is the group's visibility below. The areas and
    // their message must therefore be loaded before the page is built.
    problem->setVisible(!u.LbAreas.Get().empty());
    // An installation without area-of-entry courses has nothing to offer here.
    group->setVisible(!u.Areas.entries.empty() || !u.LbAreas.Get().empty());
    return group;
}

}  // namespace quiralto::student
