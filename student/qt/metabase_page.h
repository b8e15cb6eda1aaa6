// Tab "Metabase": cross-check with the institution's database export.
#pragma once

#include <QWidget>

#include "common/qt/bindings.h"
#include "common/qt/handler_runner.h"
#include "student/metabase_tab.h"

namespace quiralto::student {

class MetabasePage : public QWidget {
    Q_OBJECT
public:
    MetabasePage(MetabaseTab& m, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent = nullptr);
};

}  // namespace quiralto::student
