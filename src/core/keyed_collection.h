// An ordered collection of values under text keys, positions counted from 1,
// keys compared without regard to letter case. The feeds, groups and mixes of
// a simulation, a group's ration and a mix's feeds are all kept in one.
// Keys are indexed by their case-blind hash, so finding or adding a key takes
// the same time in a collection of thousands as in one of ten.
#pragma once

#include "core/key_index.h"
#include "core/program_error.h"
#include "core/text_case.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorv {

template <class T>
class KeyedCollection {
public:
    struct Entry {
        std::string key;
        T value;
    };

    // Iteration yields the values in order; keys are reached through entries().
    template <class EntryIt, class Ref>
    class ValueIterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using reference = Ref;

        ValueIterator() = default;
        explicit ValueIterator(EntryIt it) : it_(it) {}
        Ref operator*() const { return it_->value; }
        auto operator->() const { return &it_->value; }
        ValueIterator& operator++()
        {
            ++it_;
            return *this;
        }
        ValueIterator operator++(int)
        {
            auto copy = *this;
            ++it_;
            return copy;
        }
        bool operator==(const ValueIterator& other) const = default;

    private:
        EntryIt it_{};
    };
    using iterator = ValueIterator<typename std::vector<Entry>::iterator, T&>;
    using const_iterator = ValueIterator<typename std::vector<Entry>::const_iterator, const T&>;

    int size() const { return static_cast<int>(entries_.size()); }
    bool empty() const { return entries_.empty(); }
    void clear()
    {
        entries_.clear();
        index_.clear();
    }

    iterator begin() { return iterator(entries_.begin()); }
    iterator end() { return iterator(entries_.end()); }
    const_iterator begin() const { return const_iterator(entries_.begin()); }
    const_iterator end() const { return const_iterator(entries_.end()); }
    const std::vector<Entry>& entries() const { return entries_; }

    // Position (1-based) of key, or 0 when it is not in the collection.
    int indexOf(std::string_view key) const
    {
        if (entries_.empty())
            return 0;
        return static_cast<int>(index_.find(NoCaseHash(key), [&](std::uint32_t position) {
            return EqualsNoCase(entries_[position - 1].key, key);
        }));
    }
    bool contains(std::string_view key) const { return indexOf(key) != 0; }

    T* find(std::string_view key)
    {
        const int i = indexOf(key);
        return i == 0 ? nullptr : &entries_[i - 1].value;
    }
    const T* find(std::string_view key) const
    {
        const int i = indexOf(key);
        return i == 0 ? nullptr : &entries_[i - 1].value;
    }

    T& at(std::string_view key) { return entries_[checkedKey(key) - 1].value; }
    const T& at(std::string_view key) const { return entries_[checkedKey(key) - 1].value; }
    T& at(int position) { return entries_[checkedPosition(position) - 1].value; }
    const T& at(int position) const { return entries_[checkedPosition(position) - 1].value; }
    const std::string& keyAt(int position) const { return entries_[checkedPosition(position) - 1].key; }

    void add(std::string key, T value) { insertAt(entries_.size(), std::move(key), std::move(value)); }
    void addBefore(std::string key, T value, std::string_view beforeKey)
    {
        insertAt(checkedKey(beforeKey) - 1, std::move(key), std::move(value));
    }
    void addAfter(std::string key, T value, std::string_view afterKey)
    {
        insertAt(checkedKey(afterKey), std::move(key), std::move(value));
    }
    void addBefore(std::string key, T value, int position)
    {
        insertAt(checkedPosition(position) - 1, std::move(key), std::move(value));
    }
    void addAfter(std::string key, T value, int position)
    {
        insertAt(checkedPosition(position), std::move(key), std::move(value));
    }

    void remove(std::string_view key) { removeAt(checkedKey(key)); }
    void remove(int position) { removeAt(checkedPosition(position)); }

private:
    int checkedKey(std::string_view key) const
    {
        const int i = indexOf(key);
        if (i == 0)
            throw ProgramError(ErrorNumber::InvalidProcedureCall);
        return i;
    }
    int checkedPosition(int position) const
    {
        if (position < 1 || position > size())
            throw ProgramError(ErrorNumber::SubscriptOutOfRange);
        return position;
    }
    // Room is made in the index first: a failure leaves both as they were.
    void insertAt(std::size_t index, std::string key, T value)
    {
        if (contains(key))
            throw ProgramError(ErrorNumber::KeyAlreadyExists);
        const std::size_t hash = NoCaseHash(key);
        index_.reserveOneMore();
        entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(index), Entry{std::move(key), std::move(value)});
        index_.insert(static_cast<std::uint32_t>(index + 1), hash);
    }
    void removeAt(int position)
    {
        index_.erase(static_cast<std::uint32_t>(position), NoCaseHash(entries_[position - 1].key));
        entries_.erase(entries_.begin() + (position - 1));
    }

    std::vector<Entry> entries_;
    KeyIndex index_;
};

} // namespace zorv
