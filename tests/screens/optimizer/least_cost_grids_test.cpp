// The least-cost tab's grids as the user sees them after the set-up, the
// "Use?" switch, and the edits it refuses.
#include "core/default_simulation.h"
#include "optimizer_screen_fixture.h"

namespace zorv::testing {
namespace {

using LeastCostGrids = OptimizerScreenTest;

struct RowShown {
    int row;
    bool use;
    const char* lower;
    const char* upper;
};

void ClearFactors(AnimalGroupClass& g)
{
    for (const ConstraintRow& row : ConstraintRows()) {
        g.*row.lower = 0;
        g.*row.upper = 0;
    }
}

// Four sets of factors: never set, the built-in ones, a row switched off and
// a lower factor of 0.
TEST_F(LeastCostGrids, ConstraintTextsAndBoxesForFactorSets)
{
    const struct {
        const char* name;
        std::function<void(AnimalGroupClass&)> factors;
        std::vector<RowShown> rows;
    } cases[] = {
        {"never set", ClearFactors,
         {{1, true, "100%", "110%"}, {4, true, "100%", "1000%"}, {5, false, "0%", "9999%"},
          {6, true, "100%", "1000%"}, {11, true, "100%", "110%"}}},
        {"built in",
         [](AnimalGroupClass& g) {
             const AnimalGroupPtr built = DefaultAnimalGroup(FeedCollection{});
             for (const ConstraintRow& row : ConstraintRows()) {
                 g.*row.lower = (*built).*row.lower;
                 g.*row.upper = (*built).*row.upper;
             }
         },
         {{1, true, "100%", "100%"}, {2, true, "100%", "110%"}, {5, false, "0%", "9999%"},
          {6, true, "80%", "110%"}, {7, true, "100%", "1000%"}, {10, true, "100%", "100%"}}},
        {"ME switched off",
         [](AnimalGroupClass& g) {
             g.Low_ME = 0;
             g.Up_ME = 99.99f;
         },
         {{2, false, "0%", "9999%"}}},
        {"lower MP of 0",
         [](AnimalGroupClass& g) {
             g.Low_MP = 0;
             g.Up_MP = 1.2f;
         },
         {{3, true, "0%", "120%"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window.reset();
        dialogs.asked.clear();
        open([&] { c.factors(group()); });
        for (const RowShown& r : c.rows) {
            EXPECT_EQ(constraints().isChecked(r.row, 0), r.use) << "row " << r.row;
            EXPECT_EQ(cell(constraints(), r.row, 3), r.lower) << "row " << r.row;
            EXPECT_EQ(cell(constraints(), r.row, 4), r.upper) << "row " << r.row;
        }
    }
    EXPECT_EQ(cell(constraints(), 0, 0), "Use?");
    EXPECT_EQ(cell(constraints(), 0, 5), "Current");
    EXPECT_EQ(cell(constraints(), 1, 1), "Dry Matter Intake");
    EXPECT_EQ(cell(constraints(), 11, 1), "Phosphorus Req.");
    // The cows' requirements from the set-up's model run, and the ration's
    // share of the predicted intake.
    const double c = sim.Metric ? 1 : 2.20462;
    EXPECT_EQ(cell(constraints(), 1, 2),
              format(static_cast<float>(group().PredDMI * c), "0.0") + (sim.Metric ? " kg/d" : " lb/d"));
    EXPECT_EQ(cell(constraints(), 1, 5),
              format(static_cast<float>(100.0 * group().TotalDMFed / group().PredDMI), "0") + "%");
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(LeastCostGrids, UseSwitchKeepsTheFactorsOfARow)
{
    open([&] {
        group().Low_ME = 0.95f;
        group().Up_ME = 1.05f;
    });
    toggleUse(2);
    EXPECT_FALSE(constraints().isChecked(2, 0));
    EXPECT_EQ(cell(constraints(), 2, 3), "0%");
    EXPECT_EQ(cell(constraints(), 2, 4), "9999%");
    toggleUse(2);
    EXPECT_EQ(cell(constraints(), 2, 3), "95%");
    EXPECT_EQ(cell(constraints(), 2, 4), "105%");
}

// The set-up switches NDF off beside pef and keeps the group's NDF factors
// for the row: setting its box shows them, and storing the grid leaves the
// group's NDF factors as they were.
TEST_F(LeastCostGrids, NDFFactorsKeptAtTheSetUp)
{
    open([&] {
        group().Low_eNDF = 1;
        group().Up_eNDF = 10;
        group().Low_NDF = 0.9f;
        group().Up_NDF = 1.4f;
    });
    EXPECT_FALSE(constraints().isChecked(5, 0));
    tab().StoreFactors();
    EXPECT_FLOAT_EQ(group().Low_NDF, 0.9f);
    EXPECT_FLOAT_EQ(group().Up_NDF, 1.4f);

    toggleUse(5);
    EXPECT_TRUE(constraints().isChecked(5, 0));
    EXPECT_EQ(cell(constraints(), 5, 3), "90%");
    EXPECT_EQ(cell(constraints(), 5, 4), "140%");
    EXPECT_FALSE(constraints().isChecked(4, 0));
    EXPECT_EQ(cell(constraints(), 4, 4), "9999%");

    toggleUse(4); // pef back: NDF off again, keeping 90 % / 140 %
    EXPECT_EQ(cell(constraints(), 4, 3), "100%");
    EXPECT_EQ(cell(constraints(), 4, 4), "1000%");
    EXPECT_FALSE(constraints().isChecked(5, 0));
    tab().StoreFactors(); // now the user's: stored as shown
    EXPECT_EQ(group().Low_NDF, 0);
    EXPECT_FLOAT_EQ(group().Up_NDF, 99.99f);
    toggleUse(5);
    EXPECT_EQ(cell(constraints(), 5, 3), "90%");
}

TEST_F(LeastCostGrids, FactorEditsAndTheirMessages)
{
    open([&] { ClearFactors(group()); });
    typeInto(constraints(), 2, 3, QStringLiteral("120"));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].title, "Invalid Lower Factor");
    EXPECT_EQ(cell(constraints(), 2, 3), "100%");
    Press(Qt::Key_Escape);

    typeInto(constraints(), 2, 4, QStringLiteral("90"));
    EXPECT_EQ(dialogs.messages().back().title, "Invalid Upper Factor");
    Press(Qt::Key_Escape);

    typeInto(constraints(), 2, 3, QStringLiteral("-5"));
    EXPECT_EQ(dialogs.messages().size(), 2u); // refused without a word
    Press(Qt::Key_Escape);
    EXPECT_EQ(cell(constraints(), 2, 3), "100%");

    typeInto(constraints(), 2, 3, QStringLiteral("105.4"));
    EXPECT_EQ(cell(constraints(), 2, 3), "105%");

    // A switched-off row's factors, the names, requirements and balances cannot be entered.
    for (auto [row, col] : {std::pair{5, 3}, std::pair{2, 1}, std::pair{2, 2}, std::pair{2, 5}}) {
        const std::string before = cell(constraints(), row, col);
        typeInto(constraints(), row, col, QStringLiteral("7"));
        EXPECT_FALSE(constraints().isEditing()) << row << "," << col;
        EXPECT_EQ(cell(constraints(), row, col), before);
    }
    EXPECT_EQ(dialogs.messages().size(), 2u);
}

// A mix feed's limits hold it at its amount: its cells answer with a message.
TEST_F(LeastCostGrids, RationLimitEdits)
{
    open([&] {
        auto mix = std::make_shared<FeedClass>(*sim.FeedsCollection.at(4));
        mix->FeedName = "Meal (M)";
        mix->MixFeed = true;
        sim.FeedsCollection.add(mix->FeedName, mix);
        for (const AnimalGroupPtr& g : sim.AnimalGroupsCollection)
            g->QtyFed.add(mix->FeedName, 0.5f);
        sim.DryMatterBasis = true;
        sim.Metric = true;
    });
    EXPECT_EQ(cell(ration(), 0, 1), "Value (kg/d)");
    EXPECT_EQ(cell(ration(), 7, 0), "Meal (M)");
    EXPECT_EQ(cell(ration(), 7, 2), "0.50");
    EXPECT_EQ(cell(ration(), 7, 3), "0.50");
    EXPECT_EQ(cell(ration(), 1, 1), "10.00");
    EXPECT_EQ(cell(ration(), 1, 3), "50.00");

    typeInto(ration(), 7, 2, QStringLiteral("1"));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].title, "Mix Feed Quantity Set");
    EXPECT_EQ(cell(ration(), 7, 2), "0.50");

    typeInto(ration(), 1, 1, QStringLiteral("3")); // the amount is the optimizer's
    EXPECT_EQ(cell(ration(), 1, 1), "10.00");
    typeInto(ration(), 1, 3, QStringLiteral("100.5"));
    EXPECT_TRUE(ration().isEditing());
    Press(Qt::Key_Escape);
    typeInto(ration(), 1, 2, QStringLiteral("60")); // above the maximum
    Press(Qt::Key_Escape);
    EXPECT_EQ(cell(ration(), 1, 2), "0.00");
    typeInto(ration(), 1, 3, QStringLiteral("7.5"));
    EXPECT_EQ(cell(ration(), 1, 3), "7.50");
    EXPECT_EQ(dialogs.messages().size(), 1u);
}

// On the as-fed basis in English units the amounts are shown as fed, in lb.
TEST_F(LeastCostGrids, AsFedAmountsInPounds)
{
    open([&] {
        sim.Metric = false;
        sim.DryMatterBasis = false;
    });
    const FeedClass& silage = *sim.FeedsCollection.at(1);
    EXPECT_EQ(cell(ration(), 0, 3), "Max (lb/d)");
    EXPECT_EQ(cell(ration(), 1, 1), format(static_cast<float>(10 * 100.0 / silage.DM * 2.20462), "0.00"));
    EXPECT_EQ(cell(ration(), 1, 3), "100.00");
    EXPECT_EQ(find<QTabWidget>("LPTabs")->tabText(0).toStdString(), "Ration Values  -  As-Fed Basis");
}

} // namespace
} // namespace zorv::testing
