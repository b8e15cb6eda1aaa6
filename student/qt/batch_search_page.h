// Tab "Busca Est.": batch search by a list of CPFs or RAs.
#pragma once

#include <QWidget>

#include "common/qt/bindings.h"
#include "common/qt/handler_runner.h"
#include "student/batch_search_tab.h"

namespace quiralto::student {

class BatchSearchPage : public QWidget {
public:
    BatchSearchPage(BatchSearchTab& b, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent = nullptr);
};

}  // namespace quiralto::student
