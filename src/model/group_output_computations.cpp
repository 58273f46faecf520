#include "model/group_output_computations.h"

#include "model/model_arithmetic.h"
#include "model/model_checks.h"
#include "model/nutrition_model.h"
#include "model/ration.h"
#include "model/result_sources.h"

#include <algorithm>
#include <limits>
#include <new>
#include <optional>
#include <vector>

namespace zorv {
namespace {

// The ration total in single precision, summed in feeds-collection order.
float RationTotal(const AnimalGroupClass& group, const FeedCollection& feeds)
{
    if (feeds.size() > std::numeric_limits<std::int16_t>::max())
        RaiseOverflow();
    float total = 0;
    for (int i = 1; i <= feeds.size(); ++i)
        AddTo(total, QuantityFedByName(group.QtyFed, i, FeedAt(feeds, i).FeedName));
    return total;
}

// The group inputs a run may change, kept so a failed run can put them back.
struct ChangedInputs {
    float SBW;
    float MilkProduction;
    float MilkFat;
    float MilkProtein;

    static ChangedInputs Of(const AnimalGroupClass& group)
    {
        return {group.SBW, group.MilkProduction, group.MilkFat, group.MilkProtein};
    }
    void restore(AnimalGroupClass& group) const
    {
        group.SBW = SBW;
        group.MilkProduction = MilkProduction;
        group.MilkFat = MilkFat;
        group.MilkProtein = MilkProtein;
    }
};

// The copy of one level's results: the fields it expects, and their members
// grouped by kind, so that copying runs through plain loops instead of
// choosing the kind of every field anew (a run copies some 550 fields).
struct ResultsCopy {
    ResultIdSet expected;
    std::vector<result_type::Single AnimalGroupResults::*> singles; // some 330 fields
    // Grouped by index set, so that the arrays of one size follow each other
    // and the loop over their values runs the same way for each.
    std::vector<result_type::SingleArray AnimalGroupResults::*> arrays;
    std::vector<result_type::TextArray AnimalGroupResults::*> textArrays;
    std::vector<const ResultField*> others; // Long, Boolean, Text

    void addField(const ResultField& f)
    {
        if (f.kind == ResultKind::Single)
            singles.push_back(f.single);
        else if (f.kind == ResultKind::SingleArray)
            arrays.push_back(f.singles);
        else if (f.kind == ResultKind::TextArray)
            textArrays.push_back(f.texts);
        else
            others.push_back(&f);
    }

    static ResultsCopy Of(bool levelOne)
    {
        std::vector<const ResultField*> fields;
        for (const ResultField& f : ResultFields()) {
            if (f.fill == ResultFill::Keyed && IsCopiedOnLevel(f.id, levelOne))
                fields.push_back(&f);
        }
        for (int q = 0; q < kMineralQuantityCount; ++q)
            fields.push_back(&ResultFieldOf(MineralQuantityField(static_cast<MineralQuantity>(q))));
        std::stable_sort(fields.begin(), fields.end(),
                         [](const ResultField* a, const ResultField* b) { return a->range < b->range; });

        ResultsCopy copy;
        for (const ResultField* f : fields) {
            if (f->fill == ResultFill::Keyed)
                copy.expected.insert(f->id);
            copy.addField(*f);
        }
        return copy;
    }

    // Raises error 5 unless every field expected has been published.
    void checkComplete(const ResultsCollection& results) const
    {
        if (!results.containsAll(expected) || !results.containsEveryMineral())
            throw ProgramError(ErrorNumber::InvalidProcedureCall);
    }

    // Copies every field's published value; arrays keep the group's storage
    // when it is large enough.
    void run(const ResultsCollection& results, AnimalGroupResults& to) const
    {
        checkComplete(results);
        if constexpr (kModelChecks)
            results.checkValuesAsPublished();
        const AnimalGroupResults& from = results.values();
        for (auto member : singles)
            to.*member = from.*member;
        for (auto member : arrays)
            (to.*member).assign(from.*member);
        for (auto member : textArrays)
            to.*member = from.*member;
        for (const ResultField* f : others)
            CopyResultField(*f, from, to);
        results.copyKeptTo(expected, to);
        if constexpr (kModelChecks)
            checkCopied(results, to);
    }

    // The checked build: every field copied holds its published value (the
    // copy has been made: a failure leaves it on the group).
    void checkCopied(const ResultsCollection& results, const AnimalGroupResults& to) const
    {
        for (const ResultField& f : ResultFields()) {
            const bool mineral = f.fill == ResultFill::Mineral;
            if (!mineral && !expected.contains(f.id))
                continue;
            if (!SameBits(f, to, mineral ? results.values() : results.valuesOf(f.id)))
                RaiseModelCheckFailure("the copy of " + std::string(f.name) + " is not its published value");
        }
    }
};

const ResultsCopy& ResultsCopyOf(bool levelOne)
{
    static const ResultsCopy levelTwo = ResultsCopy::Of(false);
    static const ResultsCopy levelOneCopy = ResultsCopy::Of(true);
    return levelOne ? levelOneCopy : levelTwo;
}

ProgramError AsProgramError(const std::exception& e)
{
    if (const auto* programError = dynamic_cast<const ProgramError*>(&e))
        return *programError;
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return ProgramError(ErrorNumber::OutOfMemory);
    return ProgramError(ErrorNumber::InvalidProcedureCall, e.what());
}

} // namespace

void CopyResultsIntoGroup(const ResultsCollection& results, AnimalGroupResults& group, bool levelOne)
{
    ResultsCopyOf(levelOne).run(results, group);
}

ModelErrorReport ReportModelErrorsTo(ErrorTrap& trap)
{
    return [&trap](const ProgramError& error, const std::string& groupName) {
        trap.ReportError(error.number(), error.description(), kModelCallModule, kModelCallProcedure,
                         "group \"" + groupName + "\"");
    };
}

std::string GroupOutputComputations(Simulation& sim, ModelState& state, const std::string& groupName,
                                    const std::string& /*callerName*/, const ModelErrorReport& report)
{
    AnimalGroupClass* group = nullptr;
    std::optional<ChangedInputs> inputs;
    try {
        group = sim.AnimalGroupsCollection.at(groupName).get();
        if (!group)
            throw ProgramError(ErrorNumber::InvalidProcedureCall);
        group->TotalDMFed = RationTotal(*group, sim.FeedsCollection);
        if (group->TotalDMFed == 0)
            return kModelRunError;

        const ModelOptions options = ModelOptionsOf(sim);
        inputs = ChangedInputs::Of(*group);
        RunNutritionModel(state, *group, sim.FeedsCollection, EnvironmentOf(*group), options,
                          ModelSettingsOf(sim));
        CopyResultsIntoGroup(state.ModelResults, *group, options.LevelOne);
        return kModelRunOK;
    } catch (const std::exception& e) {
        if (group && inputs)
            inputs->restore(*group);
        if (report)
            report(AsProgramError(e), groupName);
        return kModelRunError;
    }
}

} // namespace zorv
