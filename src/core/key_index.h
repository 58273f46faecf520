// The index behind a keyed collection: an open-addressing hash table from the
// hash of each key to its position (from 1). It holds no keys: a lookup asks
// the collection whether the key at a candidate position matches. Positions
// move with the collection: an insertion or removal in the middle shifts the
// positions after it in one pass over the table, without hashing a key again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace zorv {

class KeyIndex {
public:
    KeyIndex() = default;
    KeyIndex(const KeyIndex&) = default;
    KeyIndex& operator=(const KeyIndex&) = default;
    // A moved-from index is empty, as the moved-from list of keys is.
    KeyIndex(KeyIndex&& other) noexcept : slots_(std::move(other.slots_)), count_(std::exchange(other.count_, 0))
    {
        other.slots_.clear();
    }
    KeyIndex& operator=(KeyIndex&& other) noexcept
    {
        slots_ = std::move(other.slots_);
        other.slots_.clear();
        count_ = std::exchange(other.count_, 0);
        return *this;
    }

    std::size_t size() const { return count_; }
    void clear() noexcept;

    // Makes room for one more key. Throws std::bad_alloc and changes nothing
    // when memory runs out; insert() after it cannot fail.
    void reserveOneMore();
    // Adds the key of hash at position (1 to size() + 1); the positions from
    // there on move one up.
    void insert(std::uint32_t position, std::size_t hash) noexcept;
    // Removes the key of hash at position; the positions after it move one
    // down.
    void erase(std::uint32_t position, std::size_t hash) noexcept;

    // The position of the key of hash for which matches(position) is true,
    // or 0.
    template <class Matches>
    std::uint32_t find(std::size_t hash, Matches&& matches) const
    {
        if (slots_.empty())
            return 0;
        const std::uint32_t h = Short(hash);
        for (std::size_t i = h & mask(); slots_[i].position != 0; i = (i + 1) & mask()) {
            if (slots_[i].hash == h && matches(slots_[i].position))
                return slots_[i].position;
        }
        return 0;
    }

private:
    struct Slot {
        std::uint32_t position = 0; // 0: empty
        std::uint32_t hash = 0;
    };
    static std::uint32_t Short(std::size_t hash)
    {
        const auto wide = static_cast<std::uint64_t>(hash);
        return static_cast<std::uint32_t>(wide ^ (wide >> 32));
    }
    std::size_t mask() const { return slots_.size() - 1; }
    void place(Slot slot) noexcept;
    void shiftPositions(std::uint32_t from, int by) noexcept;

    std::vector<Slot> slots_; // a power of two long, never more than half full
    std::size_t count_ = 0;
};

} // namespace zorv
