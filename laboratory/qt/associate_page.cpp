/*
 * Lays out two editable memos side by side and, below them, a course edit with the button that
 * starts the association. The widgets are bound to the AssociateTab's own models, so the handler
 * finds its input there and the page keeps no state.
 */
#include "laboratory/qt/associate_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "common/qt/page_widgets.h"

namespace quiralto::laboratory {

AssociatePage::AssociatePage(AssociateTab& a, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(new QLabel("Associar uma lista de laboratórios a um curso"));

    auto* memos = new QHBoxLayout;
    // The memo is held by reference, so each column binds the tab's own model. Stretches 2 and 3
    // share the width out as two fifths and three fifths.
    const struct {
        const char* label;
        const char* name;
        MemoModel& memo;
        int stretch;
    } columns[] = {
        {"Nomes de Laboratrórios", "MmLabs1", a.MmLabs1, 2},
        {"Arquivo de Migração Secundário (usado para correção)", "MmLabs2", a.MmLabs2, 3},
    };
    for (const auto& column : columns) {
        auto* side = new QVBoxLayout;
        auto* label = new QLabel(column.label);
        label->setWordWrap(true);
        side->addWidget(label);
        side->addWidget(qt::NewMemo(column.name, column.memo, bindings, /*readOnly=*/false), 1);
        memos->addLayout(side, column.stretch);
    }
    layout->addLayout(memos, 1);

    auto* course = new QHBoxLayout;
    qt::AddLabelledEdit(course, "Curso:", "EditCurso4", a.EditCurso4, bindings, 120);
    // Capturing the reference parameter refers to the tab object itself, which must therefore
    // outlive the page.
    qt::AddButton(course, {"BtAssociarLabs", "Associar", [&a] { a.BtAssociarLabsClick(); }}, run);
    course->addStretch(1);
    layout->addLayout(course);
}

}  // namespace quiralto::laboratory
