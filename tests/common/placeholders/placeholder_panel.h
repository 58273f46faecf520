// The face of a screen that a later version of the program fills in: its
// title and one line saying so, centred on the screen.
#pragma once

#include <QString>

class QWidget;
class QVBoxLayout;

namespace zorv {

// Puts the title and the note into parent's new layout and returns the
// layout, so a placeholder can add a control or two below them.
QVBoxLayout* AddPlaceholderPanel(QWidget* parent, const QString& title, const QString& note);

} // namespace zorv
