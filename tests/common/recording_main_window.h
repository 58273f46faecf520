// A main window that only records what the core asked of it, in order:
// what tests hand to code that talks to the main window.
#pragma once

#include "core/main_window_services.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zorv::testing {

// Each command appends one string to calls and changes nothing else, except where a field records
// its argument; the queries only return fields a test may set.
class RecordingMainWindow : public MainWindowServices {
public:
    void SetStatusBar(const std::string& location, const std::string& status) override
    {
        // Location "a" and status "b" are recorded as "SetStatusBar(a|b)".
        calls.push_back("SetStatusBar(" + location + "|" + status + ")");
    }
    void RetrieveCurrentInputs() override { calls.emplace_back("RetrieveCurrentInputs"); }
    std::string MoveTo(const std::string& destination) override
    {
        calls.push_back("MoveTo(" + destination + ")");
        // Answers "OK" whatever the destination.
        return "OK";
    }
    void SetUpParameters() override { calls.emplace_back("SetUpParameters"); }
    void RemoveGroupNode(const std::string& groupName) override { calls.push_back("RemoveGroupNode(" + groupName + ")"); }
    void SetUpTree() override { calls.emplace_back("SetUpTree"); }
    void StartUp() override
    {
        calls.emplace_back("StartUp");
        // Only StartUp sets visible, so IsVisible() stays false until it runs, unless a test sets
        // the field.
        visible = true;
    }
    bool IsVisible() const override { return visible; }
    void SetCaption(const std::string& text) override
    {
        // caption holds only the last text; calls holds every one.
        caption = text;
        calls.push_back("SetCaption(" + text + ")");
    }
    void SetAutoSaveChecked(bool checked) override
    {
        autoSaveChecked = checked;
        calls.push_back(checked ? "SetAutoSaveChecked(true)" : "SetAutoSaveChecked(false)");
    }
    // Returns a copy of whatever the test stored in placement.
    WindowPlacement Placement() const override { return placement; }
    void SetViewMenuCaptions() override { calls.emplace_back("SetViewMenuCaptions"); }
    void ProcessPendingEvents() override { calls.emplace_back("ProcessPendingEvents"); }
    void LoadScreens() override { calls.emplace_back("LoadScreens"); }
    void PositionTree() override { calls.emplace_back("PositionTree"); }

    int count(const std::string& call) const
    {
        // Counts exact matches only: "MoveTo" matches no recorded "MoveTo(x)", so pass the
        // argument too.
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    // In call order, and never cleared by this class.
    std::vector<std::string> calls;
    bool visible = false;
    bool autoSaveChecked = false;
    std::string caption;
    WindowPlacement placement;
};

} // namespace zorv::testing
