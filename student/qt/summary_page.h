// Tab "Dados gerais": the summary of the loaded file and its two lists.
#pragma once

#include <QWidget>

#include "common/qt/bindings.h"
#include "common/qt/handler_runner.h"
#include "student/summary_tab.h"

namespace quiralto::student {

class SummaryPage : public QWidget {
public:
    SummaryPage(SummaryTab& s, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent = nullptr);
};

}  // namespace quiralto::student
