// Tab "Busca": the code search with "Copiar" and "Extrair", and the
// found-records memo with its tools.
#pragma once

#include <QWidget>

#include "common/qt/bindings.h"
#include "common/qt/handler_runner.h"
#include "course/search_tab.h"

class QPlainTextEdit;

namespace quiralto::course {

class SearchPage : public QWidget {
    Q_OBJECT
public:
    SearchPage(SearchTab& search, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent = nullptr);

    QPlainTextEdit* Memo() { return MmErros_; }

private:
    QPlainTextEdit* MmErros_;
};

}  // namespace quiralto::course
