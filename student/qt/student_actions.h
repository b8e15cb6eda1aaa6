// The handlers of the cleaning buttons (panel "PainelTarvina"), of the
// "Ordenar por" menu and of the list buttons of the "Busca" tab, connected
// to controls that the window and the "Busca" page build.
#pragma once

#include <QWidget>

#include "common/qt/handler_runner.h"
#include "student/student_form.h"

namespace quiralto::student {

// Called once, after the window has built its widgets. Buttons are found by
// object name, menu actions by caption; the list buttons are added to the
// "Busca" page when it has none.
void ConnectStudentActions(QWidget& window, StudentForm& form, qt::HandlerRunner& run);

}  // namespace quiralto::student
