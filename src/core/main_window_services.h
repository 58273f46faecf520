// What the simulation core asks of the main window: status texts, pulling the
// current screen's edits into the simulation, moving to a screen, refreshing
// the Parameters screen and the program tree, and the few window steps of
// start-up and of the settings file. The shell implements it; core code
// never draws anything itself.
#pragma once

#include <cstdint>
#include <string>

namespace zorv {

// The main window's placement as the settings file keeps it: state 0 normal,
// 1 minimised, 2 maximised; position and size in twips.
struct WindowPlacement {
    std::int32_t state = 0;
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

class MainWindowServices {
public:
    virtual ~MainWindowServices() = default;

    // Location and status panels; an empty location shows the current
    // location, an empty status "Ready".
    virtual void SetStatusBar(const std::string& location, const std::string& status) = 0;
    // Stores the edits of the current screen into the simulation.
    virtual void RetrieveCurrentInputs() = 0;
    // Changes screens ("Parameters", ...); "OK" when it did.
    virtual std::string MoveTo(const std::string& destination) = 0;
    // Refills the Parameters screen from the simulation.
    virtual void SetUpParameters() = 0;
    virtual void RemoveGroupNode(const std::string& groupName) = 0;
    virtual void SetUpTree() = 0;
    // Shows the start screen with its toolbar button and status texts.
    virtual void StartUp() = 0;
    virtual bool IsVisible() const = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    // Check mark of File, "Auto-Save Simulation on Exit".
    virtual void SetAutoSaveChecked(bool checked) = 0;
    virtual WindowPlacement Placement() const = 0;
    virtual void SetViewMenuCaptions() = 0;
    // Lets the window system run the events that are waiting.
    virtual void ProcessPendingEvents() = 0;
    // Loads the six screen forms (Parameters, Feeds, Groups, Options,
    // Optimizer, Reports), which then stay loaded until the program ends.
    virtual void LoadScreens() = 0;
    virtual void PositionTree() = 0;
};

} // namespace zorv
