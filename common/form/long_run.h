// What a long loop over the RecordTable shows while it runs: its panel
// disabled and a "Proc.: " progress label.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/observable.h"
#include "common/text_utils.h"

namespace quiralto {

// Disables a panel for the life of the object, also when an error leaves the scope.
class DisabledPanel {
public:
    explicit DisabledPanel(FlagProperty& enabled) : enabled_(enabled) { enabled_.Set(false); }
    ~DisabledPanel() { enabled_.Set(true); }
    DisabledPanel(const DisabledPanel&) = delete;
    DisabledPanel& operator=(const DisabledPanel&) = delete;

private:
    FlagProperty& enabled_;
};

// The label shows hundredths of a percent, so its text is formatted only when
// that figure changes: a walk over two million rows sets it ten thousand
// times, not two million. A suffix (a running count) is built only then too.
class ProgressLabel {
public:
    ProgressLabel(TextProperty& label, std::int64_t total, std::function<std::string()> suffix = {})
        : label_(label), total_(total), suffix_(std::move(suffix)) {}

    void Show(std::int64_t done) {
        const std::int64_t step = total_ > 0 ? done * 10000 / total_ : 10000;
        if (step == shown_) return;
        shown_ = step;
        label_.Set(suffix_ ? ProgressText(done, total_) + suffix_() : ProgressText(done, total_));
    }
    // Shows the figure again though it did not change: the suffix did.
    void Refresh(std::int64_t done) {
        shown_ = -1;
        Show(done);
    }

private:
    TextProperty& label_;
    std::int64_t total_;
    std::function<std::string()> suffix_;
    std::int64_t shown_ = -1;
};

}  // namespace quiralto
