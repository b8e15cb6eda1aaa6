// Osmirane's main window: the RecordTable on the left, the tabs on the right.
#pragma once

#include "common/qt/grid_view.h"
#include "common/qt/module_window.h"
#include "laboratory/laboratory_form.h"

class QPushButton;
class QSplitter;
class QTabWidget;

namespace quiralto::laboratory {

class LaboratoryWindow : public qt::ModuleWindow {
    Q_OBJECT
public:
    // Tests pass their own dialogs and folders; the program uses the desktop's.
    explicit LaboratoryWindow(UiPort* ui = nullptr, const PlatformFolders* folders = nullptr,
                              QWidget* parent = nullptr);

    LaboratoryForm& Form() { return form_; }
    qt::GridView* MainGrid() { return sgLab_; }
    QTabWidget* Tabs() { return PageControl1_; }
    QPushButton* OpenButton() { return BtLerCursos_; }

private:
    QWidget* BuildLeftSide();
    QWidget* BuildRightSide();

    LaboratoryForm& form_;
    QSplitter* PairSplitter2_ = nullptr;
    QPushButton* BtLerCursos_ = nullptr;
    qt::GridView* sgLab_ = nullptr;
    QTabWidget* PageControl1_ = nullptr;
};

}  // namespace quiralto::laboratory
