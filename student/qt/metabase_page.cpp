/*
 * Builds the metabase tab from three parts: the buttons that read, clean and check the export and
 * query one student; the row of updates to the migration file; and the grid with the export. The
 * first two parts are enabled by separate flags of the tab object, so one can be open while the
 * other is closed. Buttons reach the tab object through the runner, and the other widgets exchange
 * their values with it through the bindings.
 */
#include "student/qt/metabase_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/qt/grid_view.h"
#include "common/qt/page_widgets.h"
#include "common/qt/text_conv.h"

namespace quiralto::student {

namespace {

// Makes a fixed-width edit without a label and adds it to the layout. It binds nothing: the caller
// must pass the returned edit to the bindings.
QLineEdit* AddEdit(QBoxLayout* layout, const char* objectName, int width) {
    auto* edit = new QLineEdit;
    edit->setObjectName(objectName);
    edit->setFixedWidth(width);
    layout->addWidget(edit);
    return edit;
}

}  // namespace

MetabasePage::MetabasePage(MetabaseTab& m, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);

    // The export: reading, cleaning, checking, and the query of one student.
    auto* buttons = new QWidget;
    auto* buttonsLayout = new QVBoxLayout(buttons);
    buttonsLayout->setContentsMargins(0, 0, 0, 0);
    auto* reading = new QHBoxLayout;
    qt::AddButton(reading, {"Button2", "Ler Metabase", [&m] { m.Button2Click(); }}, run);
    qt::AddButton(reading, {"Button16", "Salvar", [&m] { m.Button16Click(); }}, run);
    qt::AddButton(reading, {"BtDepurar", "Depurar", [&m] { m.BtDepurarClick(); }}, run);
    qt::AddButton(reading, {"btCodigoeMEC", "Confere CD e-MEC", [&m] { m.btCodigoeMECClick(); }}, run);
    qt::AddButton(reading, {"Button9", "Corrigir Base DAA", [&m] { m.Button9Click(); }}, run);
    reading->addStretch(1);
    buttonsLayout->addLayout(reading);

    auto* query = new QHBoxLayout;
    bindings.Edit(m.EditRA1, AddEdit(query, "EditRA1", 120));
    qt::AddButton(query, {"Button5", "Consulta Situação", [&m] { m.Button5Click(); }}, run);
    QLineEdit* result = AddEdit(query, "EdResult", 160);
    // Read-only blocks typing but still lets the user select and copy the result.
    result->setReadOnly(true);
    bindings.Edit(m.EdResult, result);
    // The stretch takes the free width and pushes the next button to the far end of the line.
    query->addStretch(1);
    // Apart from the rest: it rewrites the migration file for the next census.
    qt::AddButton(query, {"BtDesatualizar", "Gerar Desatualizado", [&m] { m.BtDesatualizarClick(); }}, run);
    buttonsLayout->addLayout(query);
    // One flag for the whole block: both lines of buttons and the query's edits are disabled
    // together.
    bindings.Enabled(m.PanelEnabled, buttons);
    layout->addWidget(buttons);

    // The updates of the migration file, open once the export is cleaned.
    auto* update = new QWidget;
    update->setObjectName("PAtualizar");
    auto* updateLayout = new QHBoxLayout(update);
    updateLayout->setContentsMargins(0, 0, 0, 0);
    auto* situation = new QComboBox;
    situation->setObjectName("CBSit");
    // Items are added in the order of the array, so a combo index is also an index into
    // kSituationItems.
    for (const char* item : kSituationItems) situation->addItem(item);
    updateLayout->addWidget(situation);
    // Bound after the items are in, since a combo box cannot select an index that has no item yet.
    // Index and text are bound to separate properties.
    bindings.Combo(m.CBSit, m.CBSitText, situation);
    qt::AddButton(updateLayout, {"BtSit", "Atualizar", [&m] { m.BtSitClick(); }}, run);
    auto* overwrite = new QCheckBox("Sobrescrever");
    overwrite->setObjectName("RBSobrescrever");
    updateLayout->addWidget(overwrite);
    bindings.Check(m.RBSobrescrever, overwrite);
    qt::AddButton(updateLayout, {"Button18", "Atualiza Cor/Raça", [&m] { m.Button18Click(); }}, run);
    qt::AddBoundLabel(updateLayout, "LBM", m.LBM, bindings);
    updateLayout->addStretch(1);
    bindings.Enabled(m.PAtualizar, update);
    layout->addWidget(update);

    auto* group = new QGroupBox;
    group->setObjectName("GBMB");
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(4, 4, 4, 4);
    auto* grid = new qt::GridView(m.SGMetaBase, {.rowSelect = true}, group);
    grid->setObjectName("SGMetaBase");
    groupLayout->addWidget(grid);
    layout->addWidget(group, 1);
    // The group box has no binding of its own; the pointer forgets the box once it is gone.
    const auto showTitle = [&m, box = QPointer<QGroupBox>(group)] {
        // The subscription belongs to the tab object and may outlast this page, so the box is
        // tested at each call.
        if (box) box->setTitle(qt::ToQString(m.GBMB.Get()));
    };
    m.GBMB.Subscribe(showTitle);
    // Called once by hand so that the box has its title from the start, without waiting for a
    // change.
    showTitle();
}

}  // namespace quiralto::student
