// A report fixture for the two long group sections and their blocks: a set-up
// document (metric units, Mcal, Level 2 unless a test changes them), result
// arrays of the sizes a model run gives, and small helpers to add feeds and
// mixes and to pick lines out of the text dump.
#pragma once

#include "report_fixture.h"
#include "section_render_checks.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace zorv::testing {

struct LongSectionFixture : ReportFixture {
    LongSectionFixture()
    {
        sim.Metric = true;
        sim.CalorieUnits = true;
        sim.LevelOne = false;
        sim.SimulationName = "Herd.zsim";
        group.AnimalType = "Lactating Dairy Cow";
        for (SingleArray* a : {&group.MEReq_x, &group.MEAvail_x, &group.MEDiff_x, &group.MPReq_x,
                               &group.MPAvail_x, &group.MPDiff_x})
            a->reset(0, 6);
        for (SingleArray* a : {&group.MPAA_x, &group.PPAA_x, &group.LPAA_x, &group.GPAA_x, &group.AAReq_x,
                               &group.AAA_x, &group.AALactAllowed_x, &group.AAGainAllowed_x})
            a->reset(0, 10);
        for (SingleArray* a :
             {&group.MinFecal_x, &group.MinUrinary_x, &group.MinMaint_x, &group.MinPregnancy_x,
              &group.MinLactation_x, &group.MinGrowth_x, &group.MinNetReq_x, &group.MinRequired_x,
              &group.MinSupplied_x, &group.MinExcess_x, &group.MinDietConc_x, &group.MinFeedFecal_x,
              &group.MinExcessUrinary_x, &group.MinIntake_x})
            a->reset(0, 17);
        startReport();
    }

    void units(bool metric, bool mcal)
    {
        sim.Metric = metric;
        sim.CalorieUnits = mcal;
        startReport();
    }

    // A feed of the collection with its quantity fed in the group.
    FeedClass& addFeed(const std::string& name, float dm, float qtyFed, bool mixFeed = false)
    {
        FeedClass& feed = addRationFeed(name, dm, qtyFed);
        feed.MixFeed = mixFeed;
        return feed;
    }
    // A mix of feeds already in the collection: (name, share of the mix's DM).
    void addMix(const std::string& name, const std::vector<std::pair<std::string, float>>& shares)
    {
        auto mix = std::make_shared<MixClass>();
        mix->MixName = name;
        for (const auto& [feedName, share] : shares) {
            FeedPtr feed = sim.FeedsCollection.at(feedName);
            feed->MixPercent = share;
            mix->MixFeeds.add(feedName, feed);
        }
        mix->NumMixFds = static_cast<std::int16_t>(mix->MixFeeds.size());
        sim.MixesCollection.add(name, mix);
    }

    // The dump without positions.
    std::string plain() const { return dump(false); }
};

// Results of a ration for the diet concentration blocks of both sections.
struct ConcentrationFixture : LongSectionFixture {
    ConcentrationFixture()
    {
        // 10 kg DM at 50 % DM (20 kg as fed) and 10 kg DM at 100 % DM (10 kg
        // as fed): 30 kg as fed; a feed at 0 % DM that is not fed adds nothing.
        addFeed("Silage", 50, 10);
        addFeed("Hay", 100, 10);
        addFeed("Water", 0, 0);
        group.TotalDMFed = 20;
        group.TotalDiscTDN = 68.4f;
        group.TotalAppTDN = 13000;
        group.DietME = 2.6f;
        group.DietNEm = 1.8f;
        group.DietNEl = 1.6f;
        group.DietNEg = 1.1f;
        group.DietCP = 17.23f;
        group.SolProtein = 0.32f;
        group.TotalDIP = 0.64f;
        group.NDFinRation = 0.312f;
        group.TotaleNDF = 4.4f;
        group.eNDFDiff = -0.5f;
        group.perForageinRation = 0.55f;
        group.TotalNFCinRation = 0.38f;
        group.MinDietConc_x(0) = 0.65f;
        group.MinDietConc_x(1) = 0.38f;
        group.DCAB1 = 250.4f;
        group.DCAB2 = 180;
        group.TotalLigninDM = 3.21f;
        group.TotalLigninNDF = 10.5f;
        group.TotalForageNDF_BW = 0.85f;
        group.TotalStarchDM = 5;
        group.TotalPropionic = 1;
        group.TotalSugar = 0.8f;
        group.TotalButyric = 0.3f;
        group.TotalLactic = 0.2f;
        group.TotalIsoButyric = 0.05f;
        group.TotalAcetic = 0.6f;
        group.MPFromBact = 1200;
        group.MPFromUndigFeed = 800;
        group.MPAvail_x(0) = 2000;
        group.PeptideBal = 50;
        group.perPeptideBal = 1.2f;
        group.RuminalNBal = 20;
        group.perRuminalNBal = 1.1f;
        group.FC_RED_Ratio = 3;
        group.PredRuminalpH = 6.12f;
        group.TotalNBalance = 150;
        group.PredictedPUN = 14;
        group.UreaCost = 0.5f;
        // Read by the Diet Evaluation only.
        group.eNDFReq = 4.0f;
        group.eNDFSupp = 4.5f;
        group.TotalNDF = 6.24f;
        group.SBW = 600;
        group.TotalFatinRation = 0.045f;
        group.FirstLimitAANum = 1;
        group.FirstLimitAA = -12;
        group.perFirstLimitAA = 0.95f;
        group.SecondLimitAANum = 12;
        group.SecondLimitAA = 5;
        group.perSecondLimitAA = 1.05f;
        group.DMIvsDMIMaint = 2.94f;
    }
};

// The lines of a text.
inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// True when `text` holds `part`.
inline bool Holds(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

} // namespace zorv::testing
