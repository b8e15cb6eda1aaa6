// Tab "Busca Est.": the pasted list of CPFs or names and its two searches.
#pragma once

#include <QWidget>

#include "common/qt/bindings.h"
#include "common/qt/handler_runner.h"
#include "teacher/batch_search_tab.h"

namespace quiralto::teacher {

class BatchSearchPage : public QWidget {
    Q_OBJECT
public:
    BatchSearchPage(BatchSearchTab& batch, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent = nullptr);
};

}  // namespace quiralto::teacher
