// The Edit Inputs window as the main window makes it (ScreenFactories::editInputs).
#pragma once

#include "shell/screen_factories.h"

namespace zorv {

ScreenFactories::MakeDialog EditInputsFactory();

} // namespace zorv
