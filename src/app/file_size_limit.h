// A write past the system's limit on a file's size (ulimit -f) fails, as on
// a full disk, and the user is told as for one, rather than the signal the
// system sends for it (SIGXFSZ) ending the program with the work unsaved.
#pragma once

namespace zorv {

// The signal is caught by a handler that does nothing, so that the write
// fails instead (EFBIG). A caught signal gets its standard action back in a
// program started from here, where an ignored one would stay ignored.
void LetWritesFailPastTheFileSizeLimit();

} // namespace zorv
