// Tab "Erros": INEP's error report.
#pragma once

#include <QWidget>

#include "common/qt/bindings.h"
#include "common/qt/handler_runner.h"
#include "student/error_report_tab.h"

namespace quiralto::student {

// Keeps no state of its own; its handlers hold references to the tab object, bindings and runner,
// which must outlive it.
class ErrorsPage : public QWidget {
public:
    ErrorsPage(ErrorReportTab& e, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent = nullptr);
};

}  // namespace quiralto::student
