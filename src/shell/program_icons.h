// The program's pictures, drawn in code so they stay sharp at every size:
// the toolbar buttons, the buttons of the about box and the update window,
// the program's emblem and its banner.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

class QToolButton;
class QWidget;

namespace zorv {

// The picture of a toolbar button or picture button, by its key: "New",
// "Open", "Save", "SaveAs", "Parameters", "Feeds", "Groups", "Inputs",
// "Reports", "Optimizer", "Options", "Help", "Update", "Web", "Sysinfo",
// "Return", "Start", "Stop", "Notepad". An unknown key gives an empty icon.
QIcon ProgramIcon(const QString& key);

// A picture button of the small windows: the picture keyed icon above its
// caption, 800 twips square at the least.
QToolButton* PictureButton(QWidget* parent, const char* objectName, const QString& caption,
                           const QString& tooltip, const QString& icon);

// The program's emblem (window icon, splash and about box).
QIcon ProgramEmblem();
QPixmap ProgramEmblemPixmap(int size);

// The banner of the splash screen: the program's name on a band.
QPixmap ProgramBanner(int width, int height);

} // namespace zorv
