// Tab "Cópia": copy of student blocks by criteria.
#pragma once

#include <QWidget>

#include "common/qt/bindings.h"
#include "common/qt/handler_runner.h"
#include "student/copy_tab.h"

namespace quiralto::student {

class CopyPage : public QWidget {
public:
    CopyPage(CopyTab& c, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent = nullptr);
};

}  // namespace quiralto::student
