// The fixed texts that say what the program is: the description the splash
// screen shows, the disclaimer and the licence notice of the about box, and
// the platform text built from the running system.
#pragma once

#include <QString>

#include <string>

namespace zorv {

// The description shown on the splash screen (the simulation's AboutText).
extern const char* const kAboutText;
// The no-warranty disclaimer of the about box (DisclaimerText).
extern const char* const kDisclaimerText;
// The about box's one-line description.
inline constexpr const char* kAboutDescription =
    "The ZORV is a computer program for evaluating rations for beef and dairy cattle using the VARNO model "
    "version 5.0.40 engine.";
// The about box's legal notice: the program's licence.
extern const char* const kLegalNotice;

// "Version 1.0.18".
QString VersionCaption();

// The system the program runs on, for the splash screen: its name, a line
// "version ..." and whether the processor runs 64- or 32-bit code.
struct PlatformInfo {
    QString name;    // "Ubuntu 22.04.4 LTS"; empty when unknown
    QString version; // the kernel's or the system's version
    int wordSize = 64;
};
PlatformInfo RunningPlatform();
QString PlatformText(const PlatformInfo& platform);

} // namespace zorv
