// Tab "Detalhes": the selected student's record 41 and record 42 side by side,
// one field a line, in the group "Detalhes do Aluno".
#pragma once

#include <QWidget>

#include "common/qt/bindings.h"
#include "common/qt/grid_view.h"
#include "common/qt/handler_runner.h"
#include "student/detail_view.h"

class QGroupBox;
class QSplitter;

namespace quiralto::student {

class DetailPage : public QWidget {
    Q_OBJECT
public:
    DetailPage(DetailView& detail, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent = nullptr);

    qt::GridView* Part1() { return sgParte1_; }
    qt::GridView* Part2() { return SgParte2_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QGroupBox* GBAluno_;
    QSplitter* PairSplitterDetalhesAluno_;
    qt::GridView* sgParte1_;
    qt::GridView* SgParte2_;
};

}  // namespace quiralto::student
