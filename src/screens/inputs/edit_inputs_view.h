// The texts of the Edit Inputs window: captions, questions and messages.
#pragma once

#include <array>

namespace zorv::inputs {

inline constexpr const char* kWindowName = "frmInputs";
inline constexpr const char* kWindowCaption = "Edit Inputs";
inline constexpr const char* kGroupDataCaption = "Group Data";
inline constexpr const char* kFeedDataCaption = "Feed Data";
inline constexpr const char* kFontSizeCaption = "Re-Set Font Size :";
inline constexpr const char* kReturnCaption = "Return";
inline constexpr const char* kCancelCaption = "&Cancel";

// The font sizes of both grids, in points.
inline constexpr std::array<int, 9> kFontSizes = {8, 9, 10, 11, 12, 14, 16, 18, 20};
inline constexpr int kStandardFontSize = 10;

inline constexpr const char* kFontSizeQuestion =
    "Warning :  The simulation data must be updated before changing the font size.  Continue?";
inline constexpr const char* kFontSizeTitle = "Update Data";
inline constexpr const char* kCancelQuestion = "Exit without saving changes?";
inline constexpr const char* kCancelTitle = "Cancel Changes?";
inline constexpr const char* kMixFeedText =
    "This mix feed cannot be edited on this screen.\r\nMix feeds can only be edited, individually, on the Mix "
    "Feeds screen.";
inline constexpr const char* kMixFeedTitle = "Cannot Edit Mix Feeds Here";
inline constexpr const char* kTooManyFeedsText =
    "Unfortunately, due to memory limitations, only the first 75 feeds can be edited on this screen.";
inline constexpr const char* kTooManyFeedsTitle = "Memory Limitation";

// Who runs the model after Return.
inline constexpr const char* kReturnCallerName = "frmInputs.cmdReturn";

} // namespace zorv::inputs
