/*
 * Keeps the hash-to-position table under linear probing, with insert and erase shifting stored
 * positions in step with the collection's entries.
 */
#include "core/key_index.h"

namespace zorv {

void KeyIndex::clear() noexcept
{
    slots_.clear();
    count_ = 0;
}

void KeyIndex::reserveOneMore()
{
    // Keeps the table at most half full: 16 slots take 8 keys, and a 9th doubles them to 32.
    if ((count_ + 1) * 2 <= slots_.size())
        return;
    // The new table is allocated before the swap, so a failed allocation leaves the old one
    // intact. Each key is re-placed using its stored short hash.
    std::vector<Slot> old(slots_.empty() ? 16 : slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& slot : old) {
        if (slot.position != 0)
            place(slot);
    }
}

void KeyIndex::place(Slot slot) noexcept
{
    std::size_t i = slot.hash & mask();
    while (slots_[i].position != 0)
        i = (i + 1) & mask();
    slots_[i] = slot;
}

void KeyIndex::shiftPositions(std::uint32_t from, int by) noexcept
{
    for (Slot& slot : slots_) {
        if (slot.position >= from)
            slot.position = static_cast<std::uint32_t>(static_cast<int>(slot.position) + by);
    }
}

void KeyIndex::insert(std::uint32_t position, std::size_t hash) noexcept
{
    // Appending at count_ + 1 needs no shift pass.
    if (position <= count_)
        shiftPositions(position, +1);
    place({position, Short(hash)});
    ++count_;
}

void KeyIndex::erase(std::uint32_t position, std::size_t hash) noexcept
{
    std::size_t hole = Short(hash) & mask();
    // The slot is found by position, not by hash, since it is the slot holding this position that
    // must be cleared.
    while (slots_[hole].position != position)
        hole = (hole + 1) & mask();
    slots_[hole] = {};
    // Linear probing: the keys after the hole that could not sit in their
    // home slot move back into it, so no search stops early.
    for (std::size_t next = (hole + 1) & mask(); slots_[next].position != 0; next = (next + 1) & mask()) {
        const std::size_t home = slots_[next].hash & mask();
        // This tests whether the entry's home lies cyclically in (hole, next]. If it does, the
        // entry stays; otherwise it moves back into the hole.
        const bool homeBetween = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
        if (!homeBetween) {
            slots_[hole] = slots_[next];
            slots_[next] = {};
            hole = next;
        }
    }
    --count_;
    // Removing the last position needs no shift.
    if (position <= count_)
        shiftPositions(position + 1, -1);
}

} // namespace zorv
