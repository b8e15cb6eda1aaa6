// Tab "Pesquisar / Inserir Curso": the secondary migration file built from
// the laboratories of a course, a new course linked to them, a course removed.
#pragma once

#include <QWidget>

#include "common/qt/bindings.h"
#include "common/qt/handler_runner.h"
#include "laboratory/course_link_tab.h"

namespace quiralto::laboratory {

class CourseLinkPage : public QWidget {
    Q_OBJECT
public:
    CourseLinkPage(CourseLinkTab& links, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent = nullptr);
};

}  // namespace quiralto::laboratory
