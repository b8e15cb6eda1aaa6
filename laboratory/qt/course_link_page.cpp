/*
 * Builds three one-line tools above one editable memo. Each tool pairs a course code with a button
 * whose handler is a method of the CourseLinkTab. The page only binds and forwards: codes and memo
 * text live in the tab's models.
 */
#include "laboratory/qt/course_link_page.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "common/qt/page_widgets.h"

namespace quiralto::laboratory {

CourseLinkPage::CourseLinkPage(CourseLinkTab& l, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* note = new QLabel("Pesquisar por um curso e inserir um novo curso para os mesmos laboratórios");
    note->setWordWrap(true);
    layout->addWidget(note);

    // One line per tool: the course's code and its button; Enter in the edit presses it.
    const struct {
        const char* editName;
        TextProperty& code;
        // The lambdas refer to the tab and not to this local table, so they stay good after the
        // constructor returns, as long as the tab lives.
        qt::HandlerButton button;
    } tools[] = {
        {"EditCurso",
         l.EditCurso,
         {"BtPesquisarNomeCurso", "Pesquisar Curso", [&l] { l.BtPesquisarNomeCursoClick(); },
          "Pesquisa no arquivo de migração primário e copia os laboratórios associados ao curso para o arquivo "
          "secundário"}},
        {"EditCurso2",
         l.EditCurso2,
         {"BtIncluirCurso", "Incluir Curso Novo", [&l] { l.BtIncluirCursoClick(); }, "Inseri no arquivo secundário"}},
        {"EditCurso3",
         l.EditCurso3,
         {"BtExcluirCurso", "Excluir Curso", [&l] { l.BtExcluirCursoClick(); },
          "Exclui do arquivo de migração secundário"}},
    };
    for (const auto& t : tools) {
        auto* line = new QHBoxLayout;
        auto* edit = new QLineEdit;
        edit->setObjectName(t.editName);
        edit->setFixedWidth(120);
        // Each line has its own code property: a code typed for the search is not carried over to
        // the insert or delete line.
        bindings.Edit(t.code, edit);
        line->addWidget(edit);
        qt::AddButton(line, t.button, run);
        line->addStretch(1);
        layout->addLayout(line);
    }

    auto* group = new QGroupBox("Arquivo de Migração Secundário (usado para correção)");
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(4, 4, 4, 4);
    // Left editable, so the text can also be corrected by hand between two presses of the buttons
    // above.
    groupLayout->addWidget(qt::NewMemo("MmMigracao", l.MmMigracao, bindings, /*readOnly=*/false));
    layout->addWidget(group, 1);
}

}  // namespace quiralto::laboratory
