// Tab "Detalhes": the selected teacher and course link side by side, one
// field a line, in the group "Detalhes do Docente".
#pragma once

#include <QWidget>

#include "common/qt/grid_view.h"
#include "common/qt/handler_runner.h"
#include "teacher/detail_view.h"

namespace quiralto::teacher {

class DetailPage : public QWidget {
    Q_OBJECT
public:
    DetailPage(DetailView& detail, qt::HandlerRunner& run, QWidget* parent = nullptr);

    qt::GridView* Part1() { return sgParte1_; }
    qt::GridView* Part2() { return SgParte2_; }

private:
    qt::GridView* sgParte1_;
    qt::GridView* SgParte2_;
};

}  // namespace quiralto::teacher
