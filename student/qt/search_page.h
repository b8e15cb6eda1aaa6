// Tab "Busca": single searches and the found-records memo. Also the memo
// and the operation choice that the "Erros" and "Busca Est." pages share.
#pragma once

#include <QPlainTextEdit>
#include <QWidget>
#include <functional>
#include <span>
#include <string_view>

#include "common/qt/bindings.h"
#include "common/qt/handler_runner.h"
#include "common/qt/page_widgets.h"
#include "student/search_tab.h"

class QGroupBox;

namespace quiralto::student {

// A memo whose double-click search and Ctrl+C / Ctrl+W shortcuts go to the form.
class SearchMemo : public QPlainTextEdit {
public:
    explicit SearchMemo(QWidget* parent = nullptr);

    // The text the double-click selected; returns the selection length to keep.
    std::function<int(const QString& selected)> WordPicked;
    std::function<void(bool ctrlC, bool ctrlW)> KeyReleased;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

// Captions of the "Busca" tab's buttons; a key in a memo that does the same
// work names its undo step after them.
inline constexpr const char* kSearchCpfCaption = "Pesquisar CPF";
inline constexpr const char* kRepairMemoCaption = "Corrigir EOL";
// The step of the delayed search of a double-clicked word, which copies or
// extracts as the "Operação:" choice says.
inline constexpr std::string_view kWordSearchStep = "busca do duplo clique";

// The "Operação:" choice: "Buscar", "Copiar", "Extrair".
QGroupBox* OperationGroup(IndexProperty& operation, qt::Bindings& bindings);

// A double-click in `memo` runs `pick` on the selected word (the delayed
// search of the look-ups), which gives the length of the selection to keep.
void ConnectWordPick(SearchMemo* memo, std::function<int(std::string_view)> pick, qt::HandlerRunner& run);

class SearchPage : public QWidget {
public:
    // `lists`: the buttons of the student lists under the searches (tools of their own).
    SearchPage(SearchTab& s, std::span<const qt::HandlerButton> lists, qt::Bindings& bindings, qt::HandlerRunner& run,
               QWidget* parent = nullptr);
};

}  // namespace quiralto::student
