#pragma once

#include <utility>

namespace engine {

namespace detail {
class Resettable {
public:
    Resettable(const Resettable&) = delete;
    Resettable& operator=(const Resettable&) = delete;
    static void resetAll();

protected:
    Resettable();
    ~Resettable() = default;

private:
    virtual void reset() = 0;

    Resettable* next_;
};
} // namespace detail

/// A static variable that outlives scenes but not the player: each new player finds it at its initial value.
template <class T>
class RunVar final : private detail::Resettable {
public:
    RunVar() = default;
    explicit RunVar(T initial) : value_(initial), initial_(std::move(initial)) {}

    RunVar& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }
    operator const T&() const { return value_; }
    T& operator*() { return value_; }
    T* operator->() { return &value_; }

private:
    void reset() override { value_ = initial_; }

    T value_{};
    T initial_{};
};

} // namespace engine
