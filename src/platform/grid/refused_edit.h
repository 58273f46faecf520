// What becomes of an entry a grid refuses when a command ends the open edits
// (CommitOpenEdits): it stays open and stops the command, or, when no one is
// there to put it right (the system ends the program), it is dropped and the
// command goes on without it.
#pragma once

namespace zorv {

enum class RefusedEdit { Stays, Dropped };

} // namespace zorv
