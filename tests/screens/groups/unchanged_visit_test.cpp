// Looking is not editing: showing every tab of every animal type in both
// unit systems, on both weight bases and both protein bases, with and
// without the decimal comma, and leaving each without typing, changes no
// field of any group, and the simulation saves to the same bytes.
#include "input_tabs_fixture.h"

#include "core/animal_group_file.h"
#include "core/line_writer.h"
#include "core/simulation_file.h"

#include <QFile>

#include <array>

namespace zorv::testing {
namespace {

using G = AnimalGroupClass;

// The group's inputs: every line of its data-file section, and every
// Single input to the last bit (the section rounds to 7 digits).
struct Inputs {
    std::vector<std::string> lines;
    std::vector<float> singles;
    std::vector<float> ration;
};

const std::array<float G::*, 29> kSingles = {
    &G::FBW,          &G::SBW,      &G::Age,         &G::CS9,          &G::CS5,
    &G::LactationNumber, &G::CalvingInterval, &G::CBW, &G::AgeAtFirstCalving, &G::MW,
    &G::RelativeMilkProduction, &G::MilkProduction, &G::RollingHerdAverage, &G::MilkFat, &G::MilkProtein,
    &G::MilkPrice,    &G::HairDepth, &G::MudDepth,   &G::MinNightTemp, &G::HoursOfSunlight,
    &G::WindSpeed,    &G::PrevTemp, &G::PrevRH,      &G::Temp,         &G::RH,
    &G::TimeStanding, &G::FlatDistanceWalked, &G::SlopedDistanceWalked, &G::IntakeScalar};

Inputs InputsOf(const Simulation& sim, const G& g)
{
    Inputs inputs;
    LineWriter out(RegionalSettings{});
    WriteAnimalGroupSection(out, g);
    std::string line;
    for (char c : out.bytes()) {
        if (c == '\n') {
            inputs.lines.push_back(line);
            line.clear();
        } else if (c != '\r') {
            line += c;
        }
    }
    for (float G::*single : kSingles)
        inputs.singles.push_back(g.*single);
    for (const FeedPtr& feed : sim.FeedsCollection)
        inputs.ration.push_back(g.QtyFed.at(feed->FeedName));
    return inputs;
}

class UnchangedVisitTest : public InputTabsTest {
  protected:
    // Every group shown, every tab entered and left.
    void visitEverything()
    {
        for (const std::string& name : groupNames()) {
            screen().showItem(name);
            for (int tab : {1, 2, 3, 0})
                tabs().setCurrentIndex(tab);
        }
    }
    std::vector<Inputs> allInputs() const
    {
        std::vector<Inputs> all;
        for (const AnimalGroupPtr& g : sim.AnimalGroupsCollection)
            all.push_back(InputsOf(sim, *g));
        return all;
    }
    QByteArray saved(const char* fileName)
    {
        const std::string path = this->path(QString::fromLatin1(fileName));
        EXPECT_TRUE(SaveSimulationFile(sim, path).written());
        QFile file(QString::fromStdString(path));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
};

TEST_F(UnchangedVisitTest, VisitingEveryTabOfEveryTypeChangesNoField)
{
    openFiveTypes(0);
    sim.IonoForAll = true;
    // A first visit lets the tabs write what their rules say (the night
    // cooling of the minimum night temperature, "N/A" for the grade of
    // types without one, the steers' activity text as their list shows it,
    // the steers' calving fields 0, a relative milk of 0 made 5, the scalar
    // of 0 made 100 %) and the model runs write their results.
    visitEverything();
    window->ToolbarButtonClick("Feeds");
    const std::vector<Inputs> before = allInputs();
    const QByteArray file = saved("before.zsim");

    openGroups(0);
    for (bool decimalComma : {false, true}) {
        sim.EuropeSettings = decimalComma ? 1 : 0;
        for (int units = 0; units < 2; ++units) {
            window->MoveTo("Units");
            for (const char* weights : {"optFBW", "optSBW"}) {
                click(weights);
                for (const char* protein : {"optMilkCrudeProtein", "optMilkTrueProtein"}) {
                    tabs().setCurrentIndex(1);
                    click(protein);
                    visitEverything();
                }
            }
        }
    }
    sim.EuropeSettings = 0;
    window->ToolbarButtonClick("Feeds");
    const std::vector<Inputs> after = allInputs();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t g = 0; g < after.size(); ++g) {
        SCOPED_TRACE(groupNames()[g]);
        ASSERT_EQ(after[g].lines.size(), before[g].lines.size());
        for (std::size_t line = 0; line < after[g].lines.size(); ++line)
            EXPECT_EQ(after[g].lines[line], before[g].lines[line]) << "line " << line + 1;
        for (std::size_t i = 0; i < kSingles.size(); ++i)
            EXPECT_EQ(after[g].singles[i], before[g].singles[i]) << "single " << i;
        EXPECT_EQ(after[g].ration, before[g].ration);
    }
    EXPECT_EQ(saved("after.zsim"), file);
}

} // namespace
} // namespace zorv::testing
