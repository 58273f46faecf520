// How long a test waits for the condition it means before it gives up: a
// last guard only, so that a condition that never comes fails the test
// rather than hanging it. On the busiest machine the condition comes long
// before; no test's verdict rests on this time.
#pragma once

namespace zorv::testing {

inline constexpr int kLastGuardMs = 60000;

} // namespace zorv::testing
