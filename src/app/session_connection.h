// The connection to an X session manager (XSMP over ICE), which Qt opens
// while the application is being made. When the manager goes away (it is
// killed, it crashes, its window is closed), libICE's own handlers end the
// program at once ("ICE default IO error handler doing an exit()"), and with
// it the user's unsaved work. The program's handlers, installed before the
// application connects, end nothing: the dead connection is silenced (no one
// is told of it again, so nothing polls it) and the program goes on as one
// started without a session manager, its later ends writing as any end does.
#pragma once

namespace zorv {

// First thing in main(), before the application object.
void InstallSessionConnectionHandlers();

} // namespace zorv
