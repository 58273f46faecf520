// The printer a screen that prints takes when it shows: the one the user
// chose last, whose name the simulation stores (PrinterDeviceName). The
// Reports screen and the Ration tab's quick reports both take it so.
#pragma once

#include <functional>
#include <string>

namespace zorv {

// Takes the stored printer name. `use` makes the named printer the one in
// use and answers false when the system does not know it; `inUse` names the
// printer in use then (the system's default until one is chosen, "" when
// the system has no printer). A stored name the system no longer knows is
// forgotten, quietly and once: the name of the printer in use takes its
// place, as it does for an empty stored name.
void TakeStoredPrinter(std::string& stored, const std::function<bool(const std::string&)>& use,
                       const std::function<std::string()>& inUse);

} // namespace zorv
