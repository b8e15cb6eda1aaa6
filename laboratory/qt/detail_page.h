// Tab "Detalhes": the laboratory on show, one field a line.
#pragma once

#include <QWidget>

#include "common/qt/grid_view.h"
#include "common/qt/handler_runner.h"
#include "laboratory/detail_view.h"

namespace quiralto::laboratory {

class DetailPage : public QWidget {
    Q_OBJECT
public:
    DetailPage(DetailView& detail, qt::HandlerRunner& run, QWidget* parent = nullptr);

    qt::GridView* Part1() { return sgParte1_; }

private:
    qt::GridView* sgParte1_;
};

}  // namespace quiralto::laboratory
