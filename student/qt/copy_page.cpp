/*
 * Builds the copy tab: three lines of criteria (record, field, value) with the copy button below,
 * and a memo for the copied records. A table drives the three lines, so that they differ just in
 * their properties, names and check box. Text and flags pass through the bindings, and the button
 * calls the tab object through the runner. The tab object and the runner are held by reference and
 * must outlive the page.
 */
#include "student/qt/copy_page.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/qt/page_widgets.h"

namespace quiralto::student {

CopyPage::CopyPage(CopyTab& c, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);

    auto* criteria = new QGroupBox("Critério para cópia de registro");
    criteria->setObjectName("GroupBox8");
    auto* criteriaLayout = new QVBoxLayout(criteria);
    // One line of criteria: the properties to bind, and the object names given to the widgets. A
    // null switchedOn marks a criterion that cannot be turned off.
    const struct {
        FlagProperty* switchedOn;  // none for the first criterion
        const char* boxName;
        TextProperty *type, *field, *value;
        const char *typeName, *fieldName, *valueName;
    } rows[] = {
        {nullptr, "", &c.EdRegistro1, &c.EdCampo1, &c.EdAtual1, "EdRegistro1", "EdCampo1", "EdAtual1"},
        {&c.CBCopia2, "CBCopia2", &c.EdRegistro2, &c.EdCampo2, &c.EdAtual2, "EdRegistro2", "EdCampo2", "EdAtual2"},
        {&c.CBCopia3, "CBCopia3", &c.EdRegistro3, &c.EdCampo3, &c.EdAtual3, "EdRegistro3", "EdCampo3", "EdAtual3"},
    };
    for (const auto& r : rows) {
        auto* line = new QHBoxLayout;
        auto* box = new QCheckBox;
        box->setObjectName(r.boxName);
        // The first criterion always counts: its place stays, its box is not shown.
        QSizePolicy keepPlace = box->sizePolicy();
        // Without this the hidden box would give up its space and the first line's edits would
        // start further left than those below.
        keepPlace.setRetainSizeWhenHidden(true);
        box->setSizePolicy(keepPlace);
        line->addWidget(box);
        // A braced list is evaluated left to right, which fixes the order of the edits on the line
        // as record, field, value.
        QLineEdit* edits[] = {qt::AddLabelledEdit(line, "Registro:", r.typeName, *r.type, bindings, 40),
                              qt::AddLabelledEdit(line, "Campo:", r.fieldName, *r.field, bindings, 40),
                              qt::AddLabelledEdit(line, "Valor:", r.valueName, *r.value, bindings)};
        if (r.switchedOn) {
            // The same flag is bound to the box and to the three edits, so ticking the box is what
            // opens its line for typing.
            bindings.Check(*r.switchedOn, box);
            for (QLineEdit* edit : edits) bindings.Enabled(*r.switchedOn, edit);
        } else {
            // An explicit hide lasts when the page itself is shown later.
            box->hide();
        }
        criteriaLayout->addLayout(line);
    }
    auto* actions = new QHBoxLayout;
    qt::AddButton(actions, {"BtCopiar", "Copiar", [&c] { c.BtCopiarClick(); }}, run);
    qt::AddBoundLabel(actions, "LBC", c.LBC, bindings);
    actions->addStretch(1);
    criteriaLayout->addLayout(actions);
    // The copy button sits inside this group and is disabled along with the criteria; the memo of
    // copied records is not.
    bindings.Enabled(c.GroupBox8Enabled, criteria);
    layout->addWidget(criteria);

    auto* copied = new QGroupBox("Registros copiados");
    auto* copiedLayout = new QVBoxLayout(copied);
    copiedLayout->addWidget(qt::NewMemo("Memo2", c.Memo2, bindings, /*readOnly=*/false));
    layout->addWidget(copied, 1);
}

}  // namespace quiralto::student
