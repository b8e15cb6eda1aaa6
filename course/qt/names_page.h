// Tab "Nomes dos Cursos": the institution's course list and the yellow
// warning that the course on show is not in it.
#pragma once

#include <QWidget>

#include "common/qt/bindings.h"
#include "common/qt/grid_view.h"
#include "common/qt/handler_runner.h"
#include "course/names_tab.h"

class QLabel;

namespace quiralto::course {

class NamesPage : public QWidget {
    Q_OBJECT
public:
    NamesPage(NamesTab& names, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent = nullptr);

    qt::GridView* List() { return SGCursosNomes_; }
    QLabel* Warning() { return PNAviso_; }

private:
    qt::GridView* SGCursosNomes_;
    QLabel* PNAviso_;
};

}  // namespace quiralto::course
