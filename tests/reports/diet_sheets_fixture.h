// A report fixture for the diet summary sheets: feeds, mixes and a ration
// built by hand, and a group whose result arrays have the sizes of a model
// run, so every value a section reads can be set to a number worked out in
// the test.
#pragma once

#include "core/mix.h"
#include "core/result_fields.h"
#include "platform/document/layout/laid_out_document.h"
#include "report_fixture.h"
#include "reports/sections/diet_sheet_texts.h"
#include "requirement_sections_fixture.h"
#include "section_render_checks.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zorv::testing {

// The final text of each cell of a list set in order (a later text for a
// cell replaces the earlier one).
inline std::map<std::pair<int, int>, std::string> FinalCells(const sections::diet_sheets::CellTexts& cells)
{
    std::map<std::pair<int, int>, std::string> out;
    for (const auto& cell : cells)
        out[{cell.row, cell.column}] = cell.text;
    return out;
}

// Mineral concentrations (Ca 0.75, P 0.4, Mg 0.3, K 1.2, Na 0.25, Cl 0.35,
// S 0.2 % DM; Co 0.5, Cu 15, I 0.6, Fe 150, Mn 40, Se 0.3, Zn 60 ppm) and
// vitamin intakes (A 95.4, D 25.6 KIU/d, E 510.5 IU/d).
inline void SetMineralResults(AnimalGroupClass& group)
{
    const float concentrations[14] = {0.75f, 0.4f, 0.3f, 1.2f, 0.25f, 0.35f, 0.2f, 0.5f, 15, 0.6f, 150, 40, 0.3f, 60};
    for (int i = 0; i < 14; ++i)
        group.MinDietConc_x(i) = concentrations[i];
    group.MinIntake_x(14) = 95.4f;
    group.MinIntake_x(15) = 25.6f;
    group.MinIntake_x(16) = 510.5f;
}

struct MixPart {
    std::string name; // the mix feed's name
    float share;      // MixPercent
    float dm;         // DM, % as fed
    float qtyFed;     // kg DM per head per day
};

struct DietSheetFixture : SectionFixture {
    DietSheetFixture()
    {
        sim.Metric = true;
        sim.CalorieUnits = true;
        sim.SimulationName = "North Farm.zsim";
        group.AnimalType = "Lactating Dairy Cow";
        group.NumberInGroup = 1;
        sizeResults();
    }

    // A plain feed of the collection and its item of the ration.
    FeedClass& addFeed(const std::string& name, float dm, float qtyFed, float cost = 0)
    {
        FeedClass& feed = addRationFeed(name, dm, qtyFed);
        feed.Cost = cost;
        return feed;
    }

    // A mix whose feeds stand after the plain feeds of the collection.
    MixClass& addMix(const std::string& name, const std::vector<MixPart>& parts)
    {
        auto mix = std::make_shared<MixClass>();
        mix->MixName = name;
        for (const MixPart& part : parts) {
            auto feed = std::make_shared<FeedClass>();
            feed->FeedName = part.name;
            feed->MixFeed = true;
            feed->MixPercent = part.share;
            feed->DM = part.dm;
            mix->MixFeeds.add(part.name, feed);
            sim.FeedsCollection.add(part.name, feed);
            group.QtyFed.add(part.name, part.qtyFed);
        }
        mix->NumMixFds = static_cast<std::int16_t>(parts.size());
        sim.MixesCollection.add(name, mix);
        return *mix;
    }

    // Every result array at the size a model run over the present feeds
    // leaves it, all zeros.
    void sizeResults()
    {
        for (const ResultField& field : ResultFields()) {
            if (field.kind != ResultKind::SingleArray)
                continue;
            const int count = field.range == ResultIndexRange::PerFeed ? sim.FeedsCollection.size()
                                                                       : FixedIndexCount(field.range);
            (group.*field.singles).reset(IndexLowerBound(field.range), count);
        }
    }

    // The sum of the ration, as the screens set it before a model run.
    void totalRation()
    {
        group.TotalDMFed = 0;
        for (const auto& entry : group.QtyFed.entries())
            group.TotalDMFed += entry.value;
    }

    // The cells of one row of table k joined by " | " (cells covered by a
    // span left out).
    std::string row(int k, int r) const
    {
        std::string out;
        bool first = true;
        for (const LaidOutCell& c : table(k).cells) {
            if (c.row != r)
                continue;
            out += (first ? "" : " | ") + c.text;
            first = false;
        }
        return out;
    }

    // The texts of the paragraph lines of every page, in order.
    std::vector<std::string> lines() const
    {
        std::vector<std::string> out;
        for (const LaidOutPage& page : doc.laidOut().pages)
            for (const PageItem& item : page.items)
                if (const auto* line = std::get_if<PlacedLine>(&item))
                    out.push_back(line->text);
        return out;
    }

    // The page (from 1) on which the first line with this text stands; 0
    // when there is none.
    int pageOf(const std::string& text) const
    {
        const auto& pages = doc.laidOut().pages;
        for (std::size_t p = 0; p < pages.size(); ++p)
            for (const PageItem& item : pages[p].items)
                if (const auto* line = std::get_if<PlacedLine>(&item); line && line->text == text)
                    return static_cast<int>(p) + 1;
        return 0;
    }

    int blankPages() const { return BlankPages(doc.laidOut()); }
};

} // namespace zorv::testing
