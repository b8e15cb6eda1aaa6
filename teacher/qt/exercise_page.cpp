/*
 * Builds the filter page: the result grid on top, and below it the search choices, two groups of
 * one-character boxes, and the help and department buttons. Widget values reach the tab through
 * the bindings, and its enabled flags come back the same way to switch buttons and groups. Clicks,
 * selections and title clicks run the tab's methods through the handler runner. The two "Ignorar"
 * boxes need both routes, and there the order of connection matters.
 */
#include "teacher/qt/exercise_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/qt/page_widgets.h"

namespace quiralto::teacher {

namespace {

// A one-character filter box with its label on the right.
void AddFilterBox(QGridLayout* grid, int line, const char* name, const char* label, TextProperty& text,
                  qt::Bindings& bindings) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    // One character is the most a filter box can hold; the box may also be left empty.
    edit->setMaxLength(1);
    edit->setFixedWidth(24);
    edit->setAlignment(Qt::AlignCenter);
    bindings.Edit(text, edit);
    auto* caption = new QLabel(QString::fromUtf8(label));
    caption->setBuddy(edit);
    // The box takes column 0 and its caption column 1, so the boxes of a group line up whatever
    // the length of their captions.
    grid->addWidget(edit, line, 0);
    grid->addWidget(caption, line, 1);
}

QGroupBox* FilterGroup(const char* name, const char* title, const char* hint) {
    auto* group = new QGroupBox(QString::fromUtf8(title));
    group->setObjectName(name);
    group->setToolTip(QString::fromUtf8(hint));
    return group;
}

}  // namespace

ExercisePage::ExercisePage(ExerciseTab& e, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);

    auto* group = new QGroupBox("Realizar uma busca de docentes usando filtro de atuação");
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(4, 4, 4, 4);
    qt::AddBoundLabel(groupLayout, "LbFiltro", e.LbFiltro, bindings);
    result_ = new qt::GridView(e.SGResult, {.editable = true, .rowSelect = true, .sortOnTitleClick = true});
    result_->setObjectName("SGResult");
    // Title clicks are kept apart from cell selections: the first pass on the column, the second
    // only the row.
    result_->TitleClicked = [&e, &run](int col) { run.Run([&] { e.SGResultTitleClick(col); }); };
    result_->CellSelected = [&e, &run](int, int row) { run.Run([&] { e.SGResultSelectCell(row); }); };
    groupLayout->addWidget(result_, 1);
    layout->addWidget(group, 1);

    auto* bottom = new QHBoxLayout;
    auto* choices = new QVBoxLayout;
    // The tab can switch this button off and on through the property, without knowing the widget.
    bindings.Enabled(e.BtCompararEnabled,
                     qt::AddButton(choices, {"BtComparar", "Buscar", [&e] { e.BtCompararClick(); }}, run));
    auto* situation = new QComboBox;
    situation->setObjectName("CB24");
    // The order of the items fixes the index that CB24 receives: 0 for the first, 1 for the
    // second. Moving them would reverse the choice.
    situation->addItems({"1-Esteve em exercício", "2-Não esteve em exercício"});
    // Both the index and the shown text are bound, so the tab can read either.
    bindings.Combo(e.CB24, e.CB24Text, situation);
    choices->addWidget(situation);
    auto* ignoreTeaching = new QCheckBox("Ignorar Atuação em Ensino");
    ignoreTeaching->setObjectName("CBEnsino");
    bindings.Check(e.CBEnsino, ignoreTeaching);
    auto* ignoreProjects = new QCheckBox("Ignorar Atuação em Proj.  Gest.");
    ignoreProjects->setObjectName("CBProjetos");
    bindings.Check(e.CBProjetos, ignoreProjects);
    choices->addWidget(ignoreTeaching);
    choices->addWidget(ignoreProjects);
    // The stretch pushes the button added after it to the foot of the column.
    choices->addStretch(1);
    // Under the choices: the tab's other lists.
    choices->addWidget(qt::NewButton({"Button7", "Dados Inconsistentes", [&e] { e.Button7Click(); }}, run));
    bottom->addLayout(choices);

    QGroupBox* teaching = FilterGroup("GBEnsino", "Atuação em Ensino",
                                      "O valor é comparado com o arquivo exportado.  Vazio é traduzido como zero.");
    auto* teachingBoxes = new QGridLayout(teaching);
    // Line numbers start at 0 again in each group, because each has its own grid layout.
    AddFilterBox(teachingBoxes, 0, "LE29", "Ensino Curso Seq.", e.LE29, bindings);
    AddFilterBox(teachingBoxes, 1, "LE30", "Ensino Grad. Pres.", e.LE30, bindings);
    AddFilterBox(teachingBoxes, 2, "LE31", "Ensino Grad. EAD", e.LE31, bindings);
    AddFilterBox(teachingBoxes, 3, "LE32", "Ensino Stricto S. Pres.", e.LE32, bindings);
    AddFilterBox(teachingBoxes, 4, "LE33", "Ensino Stricto S. EAD", e.LE33, bindings);
    // Disabling a group box disables its children too, so this one flag governs the five boxes. It
    // starts false, in step with CBEnsino starting ticked.
    bindings.Enabled(e.GBEnsinoEnabled, teaching);
    bottom->addWidget(teaching);

    QGroupBox* projects = FilterGroup("GBProjetos", "Atuação em Pesq. e Gest. ", "");
    auto* projectBoxes = new QGridLayout(projects);
    AddFilterBox(projectBoxes, 0, "LE34", "Proj. Pesquisa", e.LE34, bindings);
    AddFilterBox(projectBoxes, 1, "LE35", "Proj. Extensão", e.LE35, bindings);
    AddFilterBox(projectBoxes, 2, "LE36", "Gestão, ...", e.LE36, bindings);
    // The same holds for these three boxes, which follow CBProjetos.
    bindings.Enabled(e.GBProjetosEnabled, projects);
    // The projects' boxes, then help and the staff data added to the list.
    auto* others = new QVBoxLayout;
    others->addWidget(projects);
    qt::AddButton(others, {"BtAjuda", "AJUDA", [&e] { e.BtAjudaClick(); }}, run);
    bindings.Enabled(e.BtAssociarEnabled,
                     qt::AddButton(others, {"BtAssociar", "Associar Departamento", [&e] { e.BtAssociarClick(); }}, run));
    others->addStretch(1);
    bottom->addLayout(others);
    layout->addLayout(bottom);

    // After the bindings' own slots, so the handlers see the new state.
    connect(ignoreTeaching, &QCheckBox::toggled, this, [&e, &run] { run.Run([&e] { e.CBEnsinoChange(); }); });
    // Qt calls slots in the order they were connected. Unticking first sets CBProjetos to false
    // through the binding; then the handler sets GBProjetosEnabled to true. In the other order it
    // would read the old tick and leave the group in the wrong state.
    connect(ignoreProjects, &QCheckBox::toggled, this, [&e, &run] { run.Run([&e] { e.CBProjetosChange(); }); });
}

}  // namespace quiralto::teacher
