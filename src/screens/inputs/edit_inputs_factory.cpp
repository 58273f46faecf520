#include "screens/inputs/edit_inputs_factory.h"

#include "screens/inputs/edit_inputs_window.h"

namespace zorv {

ScreenFactories::MakeDialog EditInputsFactory()
{
    // Each call of the returned function builds a new EditInputsWindow under the given parent.
    return [](ShellContext& context, ShellServices& shell, QWidget* parent) -> QDialog* {
        return new EditInputsWindow(context, shell, parent);
    };
}

} // namespace zorv
