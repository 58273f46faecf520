// The names the Optimizer screen's procedures go by in the error routine and
// in the model call: "frmOptimizer.cmdOptimize_Click".
#pragma once

#include <string>

namespace zorv {

inline constexpr const char* kOptimizerModule = "frmOptimizer";

inline std::string OptimizerCaller(const char* procedure)
{
    return std::string(kOptimizerModule) + "." + procedure;
}

} // namespace zorv
