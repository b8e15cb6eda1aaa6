// Tab "Detalhes do Curso": the course on show (name or "CURSO NÃO
// LOCALIZADO!") over its record 21, one field a line.
#pragma once

#include <QWidget>

#include "common/qt/bindings.h"
#include "common/qt/grid_view.h"
#include "common/qt/handler_runner.h"
#include "course/detail_view.h"

namespace quiralto::course {

class DetailPage : public QWidget {
    Q_OBJECT
public:
    DetailPage(DetailView& detail, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent = nullptr);

    qt::GridView* Part1() { return sgParte1_; }

private:
    qt::GridView* sgParte1_;
};

}  // namespace quiralto::course
