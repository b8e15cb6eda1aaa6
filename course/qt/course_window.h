// Vandrel's main window: the RecordTable on the left, the tabs of the
// course's details, the code search and the course names on the right; the
// button "Vagas " shows the window "Vagas & Inscritos" over it.
#pragma once

#include "common/qt/grid_view.h"
#include "common/qt/module_window.h"
#include "course/course_form.h"

class QPushButton;
class QTabWidget;

namespace quiralto::course {

class DetailPage;
class NamesPage;
class SearchPage;

class CourseWindow : public qt::ModuleWindow {
    Q_OBJECT
public:
    // Tests pass their own dialogs and folders; the program uses the desktop's.
    explicit CourseWindow(UiPort* ui = nullptr, const PlatformFolders* folders = nullptr, QWidget* parent = nullptr);

    CourseForm& Form() { return form_; }
    qt::GridView* MainGrid() { return sgCurso_; }
    QTabWidget* Tabs() { return tabs_; }
    DetailPage* Details() { return details_; }
    SearchPage* Search() { return search_; }
    NamesPage* Names() { return names_; }
    // Shows the window "Vagas & Inscritos" modally over this one.
    void ShowVacancyWindow();

private:
    QWidget* BuildLeftSide();
    QWidget* BuildTopPanel();
    QWidget* BuildRightSide();

    CourseForm& form_;
    qt::GridView* sgCurso_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    DetailPage* details_ = nullptr;
    SearchPage* search_ = nullptr;
    NamesPage* names_ = nullptr;
};

}  // namespace quiralto::course
