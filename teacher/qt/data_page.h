// Tab "Dados": corrections and counts over every teacher record.
#pragma once

#include <QWidget>

#include "common/qt/bindings.h"
#include "common/qt/handler_runner.h"
#include "teacher/data_tab.h"

namespace quiralto::teacher {

class DataPage : public QWidget {
    Q_OBJECT
public:
    DataPage(DataTab& data, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent = nullptr);
};

}  // namespace quiralto::teacher
