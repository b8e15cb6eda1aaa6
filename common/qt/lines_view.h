// A read-only memo over its lines that draws only the lines in view: a
// result of a hundred thousand lines shows at once, where a text editor
// would lay every line out first. Lines are selected and copied (Ctrl+C)
// as in a memo.
#pragma once

#include <QListView>

#include "common/memo_model.h"

namespace quiralto::qt {

class LinesView : public QListView {
public:
    explicit LinesView(MemoModel& model, QWidget* parent = nullptr);
    ~LinesView() override;

    // The selected lines, in their order, joined by CR LF.
    QString SelectedText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void updateGeometries() override;

private:
    MemoModel& model_;
    int subscription_;
    bool scrollPending_ = false;
};

}  // namespace quiralto::qt
