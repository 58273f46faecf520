/*
 * Implements the SummarySlots moves between the list and the nine captions. startListDrag and
 * startSlotDrag record where a drag began, in dragListIndex_ or dragSlotIndex_. A drop is accepted
 * only when isListDrag or isSlotDrag confirms that the recorded spot still holds the dragged name,
 * so a drop must match the last drag started. Each move returns true only when it changed the list
 * or a caption, which tells the caller to redraw.
 */
#include "screens/options/summary_results_view.h"

#include "reports/summary_result_items.h"

#include <algorithm>

namespace zorv {

bool IsSummaryDrag(const SummaryDrag& drag)
{
    return drag.tag == kListDragTag || drag.tag == kSlotDragTag;
}

bool MayDropOffTheTargets(const SummaryDrag& drag)
{
    return drag.tag == kSlotDragTag;
}

void SummarySlots::setUp(const SummaryItems& items)
{
    list_.clear();
    // The list follows the order of kSummaryResultItems and skips any name found in a slot by
    // exact comparison.
    for (std::string_view name : kSummaryResultItems) {
        if (std::find(items.begin(), items.end(), name) == items.end())
            list_.emplace_back(name);
    }
    for (std::size_t i = 0; i < kSummarySlotCount; ++i)
        captions_[i] = items[i].empty() ? std::string(kBlankSlot) : items[i];
}

SummaryItems SummarySlots::items() const
{
    SummaryItems items;
    for (std::size_t i = 0; i < kSummarySlotCount; ++i)
        items[i] = captions_[i] == kBlankSlot ? std::string() : captions_[i];
    return items;
}

std::optional<SummaryDrag> SummarySlots::startListDrag(int selectedIndex)
{
    if (selectedIndex < 0 || selectedIndex >= static_cast<int>(list_.size()))
        return std::nullopt;
    dragListIndex_ = selectedIndex;
    return SummaryDrag{kListDragTag, list_[static_cast<std::size_t>(selectedIndex)]};
}

std::optional<SummaryDrag> SummarySlots::startSlotDrag(std::size_t slot)
{
    if (slot >= kSummarySlotCount || captions_[slot] == kBlankSlot)
        return std::nullopt;
    dragSlotIndex_ = slot;
    return SummaryDrag{kSlotDragTag, captions_[slot]};
}

// A drop belongs to the drag started last: the item or slot it started from
// still holds the name it carries.
bool SummarySlots::isListDrag(const SummaryDrag& drag) const
{
    // The index is bounds-checked against the current list, because the list may have changed
    // since the drag started.
    return drag.tag == kListDragTag && dragListIndex_ >= 0 && dragListIndex_ < static_cast<int>(list_.size()) &&
           list_[static_cast<std::size_t>(dragListIndex_)] == drag.name;
}

bool SummarySlots::isSlotDrag(const SummaryDrag& drag) const
{
    return drag.tag == kSlotDragTag && dragSlotIndex_ < kSummarySlotCount &&
           captions_[dragSlotIndex_] == drag.name && drag.name != kBlankSlot;
}

bool SummarySlots::dropOnSlot(std::size_t target, const SummaryDrag& drag)
{
    if (target >= kSummarySlotCount)
        return false;
    std::string& slot = captions_[target];
    if (isListDrag(drag)) {
        if (slot != kBlankSlot)
            list_.push_back(slot); // at the end: the dragged item keeps its index
        slot = drag.name;
        // For example, with list [A,B,C] and B (index 1) dropped on a slot holding X, the list
        // becomes [A,B,C,X]. Erasing index 1 then leaves [A,C,X], and the slot shows B.
        list_.erase(list_.begin() + dragListIndex_);
        return true;
    }
    if (isSlotDrag(drag)) {
        if (slot == drag.name)
            return false; // dropped on itself (or on a slot showing the same result)
        if (slot != kBlankSlot)
            list_.push_back(slot);
        slot = drag.name;
        // The slot dragged from now reads "Blank", so repeating the same drop fails isSlotDrag and
        // changes nothing.
        captions_[dragSlotIndex_] = kBlankSlot;
        return true;
    }
    return false;
}

bool SummarySlots::dropOnList(const SummaryDrag& drag)
{
    // A list drag fails this test, which is why a list item dropped back on the list returns
    // false.
    if (!isSlotDrag(drag))
        return false;
    list_.push_back(drag.name);
    captions_[dragSlotIndex_] = kBlankSlot;
    return true;
}

} // namespace zorv
