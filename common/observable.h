// Values of the form logic that a window shows: label captions, edit texts,
// check boxes, chosen items, enabled panels, the tab on show. The window
// subscribes and follows every change; the logic never knows the widgets.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace quiralto {

template <typename T> class Property {
public:
    Property() = default;
    explicit Property(T value) : value_(std::move(value)) {}
    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;

    const T& Get() const { return value_; }
    void Set(T value) {
        if (value == value_) return;
        value_ = std::move(value);
        for (auto& [id, f] : listeners_)
            if (f) f();
    }

    int Subscribe(std::function<void()> listener) {
        listeners_.emplace_back(++lastId_, std::move(listener));
        return lastId_;
    }
    void Unsubscribe(int id) {
        for (auto& [i, f] : listeners_)
            if (i == id) f = nullptr;
    }

private:
    T value_{};
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int lastId_ = 0;
};

using TextProperty = Property<std::string>;
using FlagProperty = Property<bool>;
using IndexProperty = Property<int>;

// A timer of the form: the window runs it while Enabled is set and calls OnTimer at every tick.
struct FormTimer {
    explicit FormTimer(int intervalMs) : IntervalMs(intervalMs) {}
    FlagProperty Enabled;
    Property<int> IntervalMs;
    std::function<void()> OnTimer;
};

}  // namespace quiralto
