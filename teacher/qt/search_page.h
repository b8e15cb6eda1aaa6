// Tab "Busca": the found-records memo with its buttons, and the searches by
// CPF, name and course.
#pragma once

#include <QWidget>

#include "common/qt/bindings.h"
#include "common/qt/handler_runner.h"
#include "teacher/search_tab.h"

namespace quiralto::teacher {

class SearchPage : public QWidget {
    Q_OBJECT
public:
    SearchPage(SearchTab& search, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent = nullptr);
};

}  // namespace quiralto::teacher
