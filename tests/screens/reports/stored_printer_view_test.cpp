// The printer a screen that prints takes as it shows, from the name the
// simulation stores: over a made-up print system that knows some printers
// and has a default one.
#include "screens/reports/stored_printer_view.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace zorv {
namespace {

// A print system and the printer a screen has in use; a name it does not
// know changes nothing, as the report printer does.
struct PrintSystem {
    std::set<std::string> known;
    std::string inUse;
    std::vector<std::string> asked;

    void take(std::string& stored)
    {
        TakeStoredPrinter(
            stored,
            [this](const std::string& name) {
                asked.push_back(name);
                if (known.count(name) == 0)
                    return false;
                inUse = name;
                return true;
            },
            [this] { return inUse; });
    }
};

TEST(StoredPrinter, AKnownNameIsTakenAndAnyOtherGivesWayToThePrinterInUse)
{
    struct StoredCase {
        const char* what;
        std::string stored;
        std::string inUse; // before: the system's default, or "" without printers
        std::string used;  // the printer in use after
        std::string storedAfter;
        bool asked; // whether the system was asked for the stored name
    };
    const StoredCase cases[] = {
        {"a printer the system knows", "Barn Inkjet", "Office Laser", "Barn Inkjet", "Barn Inkjet", true},
        {"a printer that is gone", "Old Dot Matrix", "Office Laser", "Office Laser", "Office Laser", true},
        {"a printer that is gone, on a system without printers", "Old Dot Matrix", "", "", "", true},
        {"none stored", "", "Office Laser", "Office Laser", "Office Laser", false},
    };
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(c.what);
        PrintSystem system{{"Office Laser", "Barn Inkjet"}, c.inUse, {}};
        if (c.inUse.empty())
            system.known.clear();
        std::string stored = c.stored;
        system.take(stored);
        EXPECT_EQ(system.inUse, c.used);
        EXPECT_EQ(stored, c.storedAfter);
        EXPECT_EQ(system.asked, c.asked ? std::vector<std::string>{c.stored} : std::vector<std::string>{});
    }
}

// A name forgotten is forgotten once: the next time the screen shows, the
// name stored is one the system knows, and it stays.
TEST(StoredPrinter, ANameForgottenIsNotAskedForAgain)
{
    PrintSystem system{{"Office Laser"}, "Office Laser", {}};
    std::string stored = "Old Dot Matrix";
    system.take(stored);
    system.take(stored);
    EXPECT_EQ(stored, "Office Laser");
    EXPECT_EQ(system.asked, (std::vector<std::string>{"Old Dot Matrix", "Office Laser"}));
}

} // namespace
} // namespace zorv
