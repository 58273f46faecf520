/*
 * Turns a group's result record into the tab-separated text zorv-eval prints, and runs every group
 * of a simulation through the model to print it. EvaluateSimulation runs each group by name, tells
 * its failure on the error stream, then hands the group to WriteGroupResults. WriteGroupResults
 * walks the ResultFields table, reads each field by member pointer and formats it by kind. OneLine
 * and EvalNumberText keep each value to one line and a fixed number form.
 */
#include "eval_output.h"

#include "core/result_fields.h"
#include "model/group_output_computations.h"

#include <charconv>
#include <cstdint>

namespace zorv {
namespace {

// Texts stay on one line: control characters and backslashes are escaped.
std::string OneLine(const std::string& text)
{
    // A backslash is doubled, so an escape can always be told from text: a real tab becomes "\t",
    // while a typed backslash followed by t becomes "\\t".
    std::string out;
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            out += c;
        }
    }
    return out;
}

void Line(std::ostream& out, const std::string& group, const std::string& field, const std::string& value)
{
    out << group << '\t' << field << '\t' << value << '\n';
}

} // namespace

std::string EvalNumberText(double value)
{
    char buffer[32];
    // Nine significant digits in general form need at most about 16 characters, such as
    // "-1.23456789e-308", so 32 always holds the text.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 9);
    return std::string(buffer, result.ptr);
}

void WriteGroupResults(std::ostream& out, const std::string& groupName, const std::string& status,
                       const AnimalGroupResults& results)
{
    // Only the group name and Text values are escaped. Field names come from the table, and the
    // status comes from the model run.
    const std::string group = OneLine(groupName);
    Line(out, group, "#status", status);
    // The table's order is the record order the golden tests compare, so a field added to the
    // table shows up in the output at once.
    for (const ResultField& f : ResultFields()) {
        const std::string name = f.name;
        switch (f.kind) {
        case ResultKind::Single:
            Line(out, group, name, EvalNumberText(results.*f.single));
            break;
        case ResultKind::Long:
            Line(out, group, name, std::to_string(results.*f.longValue));
            break;
        case ResultKind::Boolean:
            Line(out, group, name, results.*f.boolean ? "True" : "False");
            break;
        case ResultKind::Text:
            Line(out, group, name, OneLine(results.*f.text));
            break;
        case ResultKind::SingleArray: {
            const SingleArray& a = results.*f.singles;
            // Indices run from the lower to the upper bound inclusive. Bounds 1..3 give "name(1)",
            // "name(2)" and "name(3)".
            for (int i = a.lowerBound(); i <= a.upperBound(); ++i)
                Line(out, group, name + "(" + std::to_string(i) + ")", EvalNumberText(a(i)));
            break;
        }
        case ResultKind::TextArray: {
            const TextArray& a = results.*f.texts;
            for (int i = a.lowerBound(); i <= a.upperBound(); ++i)
                Line(out, group, name + "(" + std::to_string(i) + ")", OneLine(a(i)));
            break;
        }
        }
    }
}

void EvaluateSimulation(Simulation& sim, ModelState& state, std::ostream& out, std::ostream& errors)
{
    const auto report = [&errors](const ProgramError& e, const std::string& group) {
        errors << "zorv-eval: group \"" << group << "\": error " << e.number() << ": " << e.description() << '\n';
    };
    // Names first: a run never adds or removes groups, but the names are ours.
    std::vector<std::string> names;
    for (const auto& entry : sim.AnimalGroupsCollection.entries())
        names.push_back(entry.key);
    for (const std::string& name : names) {
        // Set only by the model's error callback. It tells a failed run with a reported error
        // apart from one that never ran.
        bool told = false;
        const std::string status = GroupOutputComputations(sim, state, name, "zorv-eval",
                                                           [&](const ProgramError& e, const std::string& g) {
                                                               told = true;
                                                               report(e, g);
                                                           });
        // The group is looked up again after the run, so its results are read as the model left
        // them.
        const AnimalGroupClass& group = *sim.AnimalGroupsCollection.at(name);
        // The model does not run on an empty ration, and says so to no one.
        if (status != kModelRunOK && !told)
            errors << "zorv-eval: group \"" << name << "\": " << kEmptyRationText << '\n';
        // Results are printed for every group, failed ones included.
        WriteGroupResults(out, name, status, group);
    }
}

} // namespace zorv
