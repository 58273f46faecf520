// The four input tabs of the Groups screen, in the screen's order: the index
// of a tab is the value GroupInputTab keeps.
#pragma once

namespace zorv {

enum class GroupTab { Description = 0, Production = 1, Management = 2, Ration = 3 };
inline constexpr int kGroupTabCount = 4;
inline constexpr const char* kGroupTabCaptions[kGroupTabCount] = {"Description", "Production",
                                                                  "Mgt/Environment", "Ration"};

// Whether an index names one of the four tabs (GroupInputTab read from a
// file may name none: the screen then opens on the first).
inline bool IsGroupTab(int tab)
{
    return tab >= 0 && tab < kGroupTabCount;
}

} // namespace zorv
