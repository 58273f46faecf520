/*
 * Replaces the stored printer name with the printer in use when the name is empty or use refuses
 * it.
 */
#include "screens/reports/stored_printer_view.h"

namespace zorv {

void TakeStoredPrinter(std::string& stored, const std::function<bool(const std::string&)>& use,
                       const std::function<std::string()>& inUse)
{
    if (stored.empty() || !use(stored))
        stored = inUse();
}

} // namespace zorv
