#include "model/group_output_computations.h"

#include "model/model_arithmetic.h"
#include "model/nutrition_model.h"
#include "model/ration.h"
#include "model/result_sources.h"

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

// The keyed fields the copy expects on each level, in record order.
const std::vector<ResultId>& ExpectedKeyedResults(bool levelOne)
{
    static const auto list = [](bool one) {
        std::vector<ResultId> ids;
        for (const ResultField& f : ResultFields()) {
            if (f.fill == ResultFill::Keyed && IsResultExpected(f.id, one))
                ids.push_back(f.id);
        }
        return ids;
    };
    static const std::vector<ResultId> levelTwo = list(false);
    static const std::vector<ResultId> levelOneList = list(true);
    return levelOne ? levelOneList : levelTwo;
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
    const std::vector<ResultId>& expected = ExpectedKeyedResults(levelOne);
    const bool minerals = IsProcedureBuilt(ModelProcedure::MineralsAndVitamins);
    for (ResultId id : expected) {
        if (!results.contains(id))
            throw ProgramError(ErrorNumber::InvalidProcedureCall);
    }
    if (minerals) {
        for (int n = 0; n < kNutrientCount; ++n) {
            for (int q = 0; q < kMineralQuantityCount; ++q) {
                if (!results.containsMineral(n, static_cast<MineralQuantity>(q)))
                    throw ProgramError(ErrorNumber::InvalidProcedureCall);
            }
        }
    }

    for (ResultId id : expected)
        CopyResultField(ResultFieldOf(id), results.values(), group);
    if (minerals) {
        for (int q = 0; q < kMineralQuantityCount; ++q)
            CopyResultField(ResultFieldOf(MineralQuantityField(static_cast<MineralQuantity>(q))), results.values(),
                            group);
    }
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
        const ResultsCollection& results = RunNutritionModel(
            state, *group, sim.FeedsCollection, EnvironmentOf(*group), options, ModelSettingsOf(sim));
        CopyResultsIntoGroup(results, *group, options.LevelOne);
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
