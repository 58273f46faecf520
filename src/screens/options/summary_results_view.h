// The Summary Results tab without its widgets: the list of summary results
// not shown, the nine slots the Groups screen shows, and the moves a drag
// makes between them. A slot's caption is the only place a chosen result is
// kept ("Blank" when it holds none); the list's items are the only place the
// others are.
//
// A drag starts from the list (its selected item) or from a slot that is
// not "Blank", and is dropped on a slot or on the list:
// - list item onto a slot: the slot's former result (unless "Blank") goes to
//   the end of the list, the item takes the slot and leaves the list;
// - slot onto another slot: likewise, and the slot dragged from becomes
//   "Blank"; slots never swap, and a slot dropped on itself changes nothing;
// - slot onto the list: its result goes to the end of the list and the slot
//   becomes "Blank";
// - a list item dropped back on the list changes nothing.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorv {

inline constexpr const char* kBlankSlot = "Blank";
inline constexpr const char* kListDragTag = "List";
inline constexpr const char* kSlotDragTag = "Button";
inline constexpr std::size_t kSummarySlotCount = 9;

inline constexpr const char* kSummaryInstructions = "Drag Desired Summary Results To/From Available Slots";
inline constexpr const char* kDefaultSummaryResultsCaption =
    "Show Default Summary Results as a Function of the Animal Type?";

using SummaryItems = std::array<std::string, kSummarySlotCount>;

// What a drag carries: where it started and the result's name.
struct SummaryDrag {
    std::string tag;
    std::string name;
};

// Whether a drag carries a result of this tab: one from the list or a slot.
bool IsSummaryDrag(const SummaryDrag& drag);
// Whether a drag of this tab over the tab strip or the bare form may be let
// go there: one from a slot may (the drop changes nothing), one from the
// list may not.
bool MayDropOffTheTargets(const SummaryDrag& drag);

class SummarySlots {
  public:
    // The slots from the items (an empty item is "Blank") and the list from
    // the 43 summary results, leaving out every one that stands exactly (in
    // the same letter case) in an item.
    void setUp(const SummaryItems& items);
    // The items to store: each caption, "Blank" as an empty text.
    SummaryItems items() const;

    const std::vector<std::string>& list() const { return list_; }
    const SummaryItems& captions() const { return captions_; }

    // A drag from the list's selected item (none selected: -1, no drag), or
    // from a slot (a "Blank" slot starts none).
    std::optional<SummaryDrag> startListDrag(int selectedIndex);
    std::optional<SummaryDrag> startSlotDrag(std::size_t slot);

    // A drop. False when it changes nothing (a drag of another kind, a
    // slot dropped on itself, a list item dropped back on the list, or a
    // drop that does not match the drag that was started).
    bool dropOnSlot(std::size_t target, const SummaryDrag& drag);
    bool dropOnList(const SummaryDrag& drag);

  private:
    bool isListDrag(const SummaryDrag& drag) const;
    bool isSlotDrag(const SummaryDrag& drag) const;

    std::vector<std::string> list_;
    SummaryItems captions_{};
    int dragListIndex_ = -1;
    std::size_t dragSlotIndex_ = kSummarySlotCount;
};

} // namespace zorv
