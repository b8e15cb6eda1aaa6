// Tab "Exercício": the activity filter and its result list.
#pragma once

#include <QWidget>

#include "common/qt/bindings.h"
#include "common/qt/grid_view.h"
#include "common/qt/handler_runner.h"
#include "teacher/exercise_tab.h"

namespace quiralto::teacher {

class ExercisePage : public QWidget {
    Q_OBJECT
public:
    ExercisePage(ExerciseTab& exercise, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent = nullptr);

    qt::GridView* Result() { return result_; }

private:
    qt::GridView* result_;
};

}  // namespace quiralto::teacher
