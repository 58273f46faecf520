// The zoom percentages the report preview shows; others are brought within
// them. Kept apart from the preview so settings can be checked without Qt.
#pragma once

namespace zorv {

inline constexpr int kLeastZoomPercent = 10;
inline constexpr int kMostZoomPercent = 400;

} // namespace zorv
