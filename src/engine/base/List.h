#pragma once

#include <concepts>
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

namespace detail {
[[noreturn]] void throwOutOfRange(long long index, std::size_t size);

// A vector of bools has no addressable elements.
template <class T>
using ListStorage = std::conditional_t<std::is_same_v<T, bool>, std::deque<bool>, std::vector<T>>;
} // namespace detail

/// The array of scene data: a vector whose indexing throws when out of range.
template <class T>
class List : public detail::ListStorage<T> {
    using Storage = detail::ListStorage<T>;

public:
    using Storage::Storage;

    int count() const { return static_cast<int>(this->size()); }
    bool hasIndex(long long index) const { return index >= 0 && index < count(); }

    T& operator[](long long index) { return Storage::operator[](checked(index)); }
    const T& operator[](long long index) const { return Storage::operator[](checked(index)); }
    T& front() { return (*this)[0]; }
    const T& front() const { return (*this)[0]; }
    T& back() { return (*this)[count() - 1]; }
    const T& back() const { return (*this)[count() - 1]; }

    /// The first match, or -1.
    template <class U>
    int indexOf(const U& value) const {
        for (int i = 0; i < count(); ++i) {
            if ((*this)[i] == value) {
                return i;
            }
        }
        return -1;
    }
    template <class U>
    bool contains(const U& value) const {
        return indexOf(value) >= 0;
    }

    void removeAt(long long index) { this->erase(this->begin() + static_cast<std::ptrdiff_t>(checked(index))); }
    /// Removes the first match, and tells whether there was one.
    bool remove(const T& value) {
        const int index = indexOf(value);
        if (index >= 0) {
            removeAt(index);
        }
        return index >= 0;
    }

private:
    std::size_t checked(long long index) const {
        if (!hasIndex(index)) {
            detail::throwOutOfRange(index, this->size());
        }
        return static_cast<std::size_t>(index);
    }
};

template <class T>
struct TableEntry {
    std::string key;
    T value;
};

/// Scene data written as a map: values by name, in the order they were authored.
template <class T>
class Table : public List<TableEntry<T>> {
public:
    using List<TableEntry<T>>::List;

    const T* find(std::string_view key) const {
        for (const auto& entry : *this) {
            if (entry.key == key) {
                return &entry.value;
            }
        }
        return nullptr;
    }
};

} // namespace engine
