// The lines an optimizer's run prints: one tab-separated line of a group's
// output, the group's ration, the outcome of a run an error ended, and a model
// run's error told on standard error.
#pragma once

#include "core/program_error.h"
#include "core/simulation.h"
#include "eval_output.h"

#include <ostream>
#include <string>

namespace zorv {

// "<group>\t<field>\t<value>"
inline void WriteLine(std::ostream& out, const std::string& group, const std::string& field,
                      const std::string& value)
{
    out << group << '\t' << field << '\t' << value << '\n';
}

// "<group>\tQtyFed(<i>)\t<kg DM>" for every feed, in the feeds' order.
inline void WriteRation(std::ostream& out, const Simulation& sim, const AnimalGroupClass& group)
{
    for (int i = 1; i <= sim.FeedsCollection.size(); ++i)
        WriteLine(out, group.Name, "QtyFed(" + std::to_string(i) + ")",
                  EvalNumberText(group.QtyFed.at(sim.FeedsCollection.at(i)->FeedName)));
}

// The outcome of a run that an error ended: "Error 6: Overflow".
inline std::string ErrorOutcomeText(int number, const std::string& description)
{
    return "Error " + std::to_string(number) + ": " + description;
}

inline void WriteModelError(std::ostream& errors, const ProgramError& e, const std::string& group)
{
    errors << "zorv-eval: group \"" << group << "\": error " << e.number() << ": " << e.description() << '\n';
}

} // namespace zorv
