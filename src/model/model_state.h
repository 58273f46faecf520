// The model's working state. It lives as long as the program (one object,
// owned beside the Simulation and passed to every model call) and keeps its
// values between runs and between groups: at the start of a run every
// variable holds what the previous run left in it, and each stage assigns, or
// re-creates, what it computes before it publishes it.
//
// A variable that a stage publishes bears the name of the group's result
// field that receives it, so ModelState is an AnimalGroupResults: the stages
// write m.TotalNDF or m.NDF_x(i) and publish with m.Publish(ResultId::TotalNDF).
// The group's own fields of the same names hold the group's previous results,
// which some stages read back (group.CW, group.SWG).
#pragma once

#include "core/animal_group_results.h"
#include "core/result_fields.h"
#include "model/animal_kind.h"
#include "model/feed_constants.h"
#include "model/remembered_days_text.h"
#include "model/remembered_power.h"
#include "model/results_collection.h"

#include <cstdint>

namespace zorv {

struct Simulation;
struct AnimalGroupClass;

// The group's environment for one run (stored units of the group record).
struct ModelEnvironment {
    float WindSpeed = 0; // km/h
    float PrevTemp = 0;  // deg C
    float Temp = 0;      // deg C
    float PrevRH = 0;    // %
    float RH = 0;        // %
};
ModelEnvironment EnvironmentOf(const AnimalGroupClass& group);

// The model options for one run, from the simulation's settings at the call.
struct ModelOptions {
    bool NegRumBalAdj = false;
    bool PrtB3Adjust = false;
    bool AdjPepDegEscp = false; // the AdjustPeptideDeg setting
    bool LevelOne = false;
    bool Metric = false; // passed to the model and used by no stage
};
ModelOptions ModelOptionsOf(const Simulation& sim);

// The settings variables that stages read, copied at the start of a run.
struct ModelSettings {
    bool pHYldAdjFC = false;
    float YG_FC = 0;
    float YG_NFC = 0;
    bool UseCB2ForPB3 = false;
    bool MicrobialAsh = false;
    float MPUtilMilkFactor = 0.65f;
    bool UseBeefNRC = false;
    bool UseTraxler = false;
    bool AdvancedUrinaryN = false;
    bool UseDetmann = false;
};
ModelSettings ModelSettingsOf(const Simulation& sim);

struct ModelState : AnimalGroupResults {
    ModelState() = default;
    ModelState(const ModelState&) = delete;
    ModelState& operator=(const ModelState&) = delete;

    // --- Run state, set by RunNutritionModel at the start of every run ---
    ResultsCollection ModelResults{*this}; // emptied at the start of each run
    bool NegRumBalAdjRun = false;
    bool PrtB3AdjustRun = false;
    bool AdjPepDegEscpRun = false;
    bool LevelOneRun = false; // true: Level 1 (empirical energy); false: Level 2
    std::int16_t NumFeeds = 0; // upper bound of every per-feed array (1 to NumFeeds)
    ModelSettings Settings;

    // Im (maintenance intake) and RE (retained energy) are fields of the
    // record: the Level 1 loop seeds Im, the maintenance stage computes both
    // and the balances stage recomputes them.

    // --- Working values that no key publishes, stage by stage ---
    // Diet composition: sums read by intestinal digestion, and the per-feed
    // share of the ration cost.
    float TotalCHO = 0; // g/d
    float TotalFat = 0; // g/d
    SingleArray FeedCostPerTon_x;

    // --- The ration of the run by feed position (see RationIndex) ---
    bool RationIndexed = false; // true from the start to the end of a run
    SingleArray RationByName_x; // kg DM/d of feed i, found by its name
    SingleArray RationAt_x;     // kg DM/d of the ration's item i
    // The minerals' intake, bioavailable supply and concentration in the diet
    // (MinIntake_x, MinSupplied_x, MinDietConc_x) follow from the ration
    // alone: true once the run has computed them, so that the minerals'
    // second computation of the run keeps them.
    bool MineralSupplyOfRun = false;
    // The forage summary follows from the ration and the shrunk body weight:
    // the run's second summary takes the first one's while the weight is the
    // same (known from the first summary of a run to the run's end).
    struct ForageSummary {
        bool known = false;
        float SBW = 0;
        float ForageSum = 0;
        float MaxForageSum = 0;
    } ForageSummaryOfRun;
    // What the stages read of each feed that follows from its analysis alone,
    // kept from run to run (see feed_constants.h).
    FeedConstantsTable FeedValues;

    // Power terms of the group's weights and gain, computed again only when
    // their arguments change (see RememberedPower).
    RememberedPowers Powers;
    // The text of the days in CondScoreMsg, formatted again only when the
    // number of days changes.
    RememberedDaysText CondScoreDaysText;

    // --- What the group's animal type and breeds decide (see AnimalKindOf) ---
    bool AnimalKindHeld = false; // true from the start to the end of a run
    AnimalKind Kind;
    RememberedAnimalKind RememberedKind; // the record of the last run's texts

    // --- Publishing ---
    // A published value stays where it is; the results read it there.
    void Publish(ResultId id) { ModelResults.add(id); }
    // m.Publish<ResultId::TotalNDF, ResultId::NDF_x>(): the fields in turn.
    template <ResultId... ids> void Publish() { ModelResults.add(ResultIds<ids...>); }
    // Publishes the 306 mineral keys: each nutrient's element of the 18
    // Min*_x arrays.
    void PublishMinerals() { ModelResults.addMinerals(); }
    // Called before a stage changes a value that an earlier stage of the run
    // may have published: the results keep the value as it was published.
    void KeepPublished(ResultId id) { ModelResults.keep(id); }

    // Re-creates a per-feed array zero-filled, indexed 1 to NumFeeds, and
    // returns its elements for a loop over the feeds.
    ResultArrayRange<float> NewPerFeedArray(SingleArray& array) const
    {
        array.reset(1, NumFeeds);
        return array.all(); // holds 1 to NumFeeds
    }
    // The elements 1 to NumFeeds of a per-feed array, for a loop over the
    // feeds: checked once here (error 9 when the array does not hold them all).
    ResultArrayRange<float> PerFeed(SingleArray& array) const { return array.range(1, NumFeeds); }
    ResultArrayRange<const float> PerFeed(const SingleArray& array) const { return array.range(1, NumFeeds); }
};

} // namespace zorv
