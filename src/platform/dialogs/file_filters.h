// The file dialogs' filters, as a plain function.
#pragma once

#include "core/dialogs.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace zorv {

// Each filter as the dialog lists it: its name and, in parentheses, its
// patterns ("ZORV Animal Simulation Data Files (*.zsim)"). A name that already
// ends in its patterns keeps them once, and "*.*" stands for every file, also
// for a name without a point.
QStringList DialogNameFilters(const std::vector<FileFilter>& filters);

} // namespace zorv
