/*
 * Writes the inputs summary as three landscape tables built the same way. Each table is a heading
 * plus a list of columns, and every column holds its header, the blanks of its width sample and a
 * function that makes one group's cell. The unit texts and factors are chosen once from the
 * simulation's Metric flag and copied into the cell functions. WriteInputTable fits the column
 * widths to the samples, writes the header row, then calls each column's function for each group
 * in list order. InputsSummaryReport wraps the three tables in landscape, with space checks and a
 * fresh page between them.
 */
#include "reports/sections/inputs_summary_report.h"

#include "core/animal_group_texts.h"
#include "core/number_format.h"
#include "core/program_error.h"
#include "core/unit_factors.h"
#include "reports/longest_text.h"
#include "reports/page_fit.h"
#include "reports/report_texts.h"
#include "reports/section_frame.h"
#include "reports/sections/ration_result_table.h"

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace zorv {

using namespace sections;

namespace {

// Blanks after the longest group name in the first column's width sample.
constexpr int kInputNameSampleBlanks = 7;

// Unit texts and factors of the converted inputs: metric values are shown as
// stored, English ones converted.
struct InputUnits {
    // Decides how temperatureOf treats a value. The factor fields default to 1, so metric values
    // pass through unchanged.
    bool metric = true;
    // Unit texts carry their leading blank, and header units their parentheses, so they are
    // appended straight to a header or a formatted number.
    std::string weight;
    float weightFactor = 1;
    std::string milk;
    float milkFactor = 1;
    // The rolling herd average is milk per year, converted like milk.
    std::string herdAverage;
    std::string price;
    float priceFactor = 1;
    std::string wind;
    float windFactor = 1;
    std::string depth;
    float depthFactor = 1;
    std::string distance;
    float distanceFactor = 1;
    // Temperature has a text but no factor; it is converted through temperatureOf instead.
    std::string temperature;

    // Metric returns the Celsius value as stored. English passes it through CelsiusToFahrenheit
    // instead of multiplying by a factor.
    float temperatureOf(float celsius) const { return metric ? celsius : CelsiusToFahrenheit(celsius); }
};

// The metric set gives only texts and leaves every factor at its default of 1.
InputUnits UnitsFor(bool metric)
{
    if (metric)
        return {.metric = true,
                .weight = " (kg)",
                .milk = " (kg/d)",
                .herdAverage = " (kg/yr)",
                .price = " ($/L)",
                .wind = " kph",
                .depth = " cm",
                .distance = " m",
                .temperature = " deg C"};
    // Price converts through kCwtPricePerLitrePrice, so a price held per litre is shown per cwt in
    // English units.
    return {.metric = false,
            .weight = " (lb)",
            .weightFactor = kLbPerKg,
            .milk = " (lb/d)",
            .milkFactor = kLbPerKg,
            .herdAverage = " (lb/yr)",
            .price = " ($/cwt)",
            .priceFactor = kCwtPricePerLitrePrice,
            .wind = " mph",
            .windFactor = kMphPerKph,
            .depth = " in",
            .depthFactor = kInchPerCm,
            .distance = " ft",
            .distanceFactor = kFeetPerMetre,
            .temperature = " deg F"};
}

// A cell holds a text, or a number or Boolean that the document writes in
// its own form.
using InputCell = std::variant<std::string, float, bool>;

// A text cell of a value formatted with a pattern.
auto Formatter(const ReportContext& report)
{
    // The lambda holds a reference to report, so every table whose cells use it must be written
    // while that context is alive. Values passed through it always become text cells, never number
    // cells.
    return [&report](auto value, const char* pattern) { return InputCell{report.format(value, pattern)}; };
}

// One column of an input table: its header text, the blank count of its width sample, and the
// function that turns a group into that column's cell.
struct InputColumn {
    std::string header;
    int sampleBlanks = 0; // the column's width sample; the first column's is the name sample
    std::function<InputCell(const AnimalGroupClass&)> cell;
};

struct InputTable {
    const char* heading;
    std::vector<InputColumn> columns;
};

// The breeds a breeding system names: the sire for both crosses, the dam for
// a 2-way cross, the granddam and grandsire for a 3-way cross.
std::string BreedIf(const AnimalGroupClass& g, const std::string& breed, bool twoWay, bool threeWay)
{
    // A breed is shown only when a flag matches the group's breeding system. Dam Breed passes
    // (true, false), so a 3-way cross shows kNotApplicable there. Sire Breed passes both flags.
    // Any other breeding system shows kNotApplicable in all four breed columns.
    const bool shown =
        (twoWay && g.BreedingSystem == kTwoWayCross) || (threeWay && g.BreedingSystem == kThreeWayCross);
    return shown ? breed : kNotApplicable;
}

InputTable DescriptionTable(const ReportContext& report, const InputUnits& u)
{
    // [=] copies fmt and u into each cell function, so the columns keep their own copy of the
    // units after this returns. Only the report reference inside fmt must outlive them.
    const auto fmt = Formatter(report);
    // Column order here is the table's order. The 0 for Group Name is never read, because the
    // first sample is always the longest name plus seven blanks.
    return {
        "Animal Description Input",
        {
            {"Group Name", 0, [](const AnimalGroupClass& g) { return InputCell{g.Name}; }},
            {"Age (months)", 30, [](const AnimalGroupClass& g) { return InputCell{g.Age}; }},
            {"Sex", 30, [](const AnimalGroupClass& g) { return InputCell{g.Sex}; }},
            {"SBW" + u.weight, 30,
             [=](const AnimalGroupClass& g) { return fmt(g.SBW * u.weightFactor, "0.00"); }},
            {"Breed Type", 30, [](const AnimalGroupClass& g) { return InputCell{g.BreedType}; }},
            {"Days Pregnant", 30, [=](const AnimalGroupClass& g) { return fmt(g.DaysPregnant, "0"); }},
            {"Days Since Calving", 30,
             [=](const AnimalGroupClass& g) { return fmt(g.DaysSinceCalving, "0"); }},
            {"Lactation Number", 30, [=](const AnimalGroupClass& g) { return fmt(g.LactationNumber, "0"); }},
            {"Calving Interval", 30,
             [=](const AnimalGroupClass& g) { return fmt(g.CalvingInterval, "0.0"); }},
            {"CBW" + u.weight, 30,
             [=](const AnimalGroupClass& g) { return fmt(g.CBW * u.weightFactor, "0.00"); }},
            {"Age At First Calving", 30,
             [=](const AnimalGroupClass& g) { return fmt(g.AgeAtFirstCalving, "0.0"); }},
        }};
}

// Weights, herd average, milk and price are multiplied by their factors. Fat, protein, condition
// scores and the breed texts are shown as entered.
InputTable ProductionTable(const ReportContext& report, const InputUnits& u)
{
    const auto fmt = Formatter(report);
    return {
        "Animal Production Input",
        {
            {"Group Name", 0, [](const AnimalGroupClass& g) { return InputCell{g.Name}; }},
            {"Grade", 25, [](const AnimalGroupClass& g) { return InputCell{g.Grade}; }},
            {"Shrunk" + LineBreaks(1) + "MW" + u.weight, 25,
             [=](const AnimalGroupClass& g) { return fmt(g.MW * u.weightFactor, "0"); }},
            {"Rolling Herd Average" + u.herdAverage, 25,
             [=](const AnimalGroupClass& g) { return fmt(g.RollingHerdAverage * u.milkFactor, "0"); }},
            {"Milk Production" + u.milk, 25,
             [=](const AnimalGroupClass& g) { return fmt(g.MilkProduction * u.milkFactor, "0.00"); }},
            {"Milk Fat (%)", 25, [=](const AnimalGroupClass& g) { return fmt(g.MilkFat, "0.0"); }},
            {"Milk Protein (%)", 25, [=](const AnimalGroupClass& g) { return fmt(g.MilkProtein, "0.0"); }},
            {"Milk Price" + u.price, 25,
             [=](const AnimalGroupClass& g) { return fmt(g.MilkPrice * u.priceFactor, "0.00"); }},
            {"CS (1-5)", 25, [=](const AnimalGroupClass& g) { return fmt(g.CS5, "0.00"); }},
            {"CS (1-9)", 20, [=](const AnimalGroupClass& g) { return fmt(g.CS9, "0.00"); }},
            {"Breeding System", 30, [](const AnimalGroupClass& g) { return InputCell{g.BreedingSystem}; }},
            {"Breed", 25, [](const AnimalGroupClass& g) { return InputCell{g.Breed}; }},
            {"Dam Breed", 25,
             [](const AnimalGroupClass& g) { return InputCell{BreedIf(g, g.DamBreed, true, false)}; }},
            {"Sire Breed", 25,
             [](const AnimalGroupClass& g) { return InputCell{BreedIf(g, g.SireBreed, true, true)}; }},
            {"Granddam Breed", 25,
             [](const AnimalGroupClass& g) { return InputCell{BreedIf(g, g.GranddamBreed, false, true)}; }},
            {"Grandsire Breed", 25,
             [](const AnimalGroupClass& g) { return InputCell{BreedIf(g, g.GrandsireBreed, false, true)}; }},
        }};
}

// Unlike the other two tables, this one puts units after each number inside the cell. Humidity,
// sunlight, standing time and position changes keep fixed units with no conversion.
InputTable ManagementTable(const ReportContext& report, const InputUnits& u)
{
    // The units stand in the cells, after the number.
    const auto with = [&report](auto value, const char* pattern, const std::string& unit) {
        // The pattern formats only the number; the unit text is appended afterwards, unformatted.
        return InputCell{report.format(value, pattern) + unit};
    };
    // All three temperature columns share this: converted through temperatureOf, two decimals, and
    // u.temperature as the unit.
    const auto temperature = [=](float celsius) {
        return with(u.temperatureOf(celsius), "0.00", u.temperature);
    };
    return {
        "Management & Environment Input",
        {
            {"Group Name", 0, [](const AnimalGroupClass& g) { return InputCell{g.Name}; }},
            {"Additive", 25, [](const AnimalGroupClass& g) { return InputCell{g.Additive}; }},
            {"Added Fat", 25, [](const AnimalGroupClass& g) { return InputCell{g.AddedFat}; }},
            {"Wind Speed", 25,
             [=](const AnimalGroupClass& g) { return with(g.WindSpeed * u.windFactor, "0.0", u.wind); }},
            {"Previous Temp", 25, [=](const AnimalGroupClass& g) { return temperature(g.PrevTemp); }},
            {"Previous RH", 25, [=](const AnimalGroupClass& g) { return with(g.PrevRH, "0", "%"); }},
            {"Current Temp", 25, [=](const AnimalGroupClass& g) { return temperature(g.Temp); }},
            {"Current RH", 25, [=](const AnimalGroupClass& g) { return with(g.RH, "0", "%"); }},
            {"Sunlight Exposure", 25,
             [=](const AnimalGroupClass& g) { return with(g.HoursOfSunlight, "0", " hrs/d"); }},
            {"Storm Exposure", 20,
             [](const AnimalGroupClass& g) {
                 // The flag is written as the text "True" or "False" in a string cell, not through
                 // the Boolean cell path.
                 return InputCell{std::string(g.StormExposure ? "True" : "False")};
             }},
            {"Hair Depth", 20,
             [=](const AnimalGroupClass& g) { return with(g.HairDepth * u.depthFactor, "0.0", u.depth); }},
            {"Mud Depth", 25,
             [=](const AnimalGroupClass& g) { return with(g.MudDepth * u.depthFactor, "0.0", u.depth); }},
            {"Hide", 25, [](const AnimalGroupClass& g) { return InputCell{g.Hide}; }},
            {"Hair Coat", 25, [](const AnimalGroupClass& g) { return InputCell{g.HairCoat}; }},
            {"Heat Stress", 25, [](const AnimalGroupClass& g) { return InputCell{g.HeatStress}; }},
            {"Min Night Temp", 25, [=](const AnimalGroupClass& g) { return temperature(g.MinNightTemp); }},
            {"Activity", 25, [](const AnimalGroupClass& g) { return InputCell{g.Activity}; }},
            {"Time Standing", 25,
             [=](const AnimalGroupClass& g) { return with(g.TimeStanding, "0", " hrs/d"); }},
            {"Body Position Changes", 25,
             [=](const AnimalGroupClass& g) { return with(g.BodyPositionChanges, "0", " per day"); }},
            {"Flat Distance", 25,
             [=](const AnimalGroupClass& g) {
                 // Flat and sloped distances both use distanceFactor and one decimal, so English
                 // shows feet.
                 return with(g.FlatDistanceWalked * u.distanceFactor, "0.0", u.distance);
             }},
            {"Sloped Distance", 25,
             [=](const AnimalGroupClass& g) {
                 return with(g.SlopedDistanceWalked * u.distanceFactor, "0.0", u.distance);
             }},
        }};
}

// Dispatches on the type the cell holds. A float goes to setCellNumber and a Boolean to
// setCellBool, so the document formats them. Anything else is a string written as text.
void WriteInputCell(ReportDocument& doc, int row, int column, const InputCell& cell)
{
    if (const auto* number = std::get_if<float>(&cell))
        doc.setCellNumber(row, column, *number);
    else if (const auto* flag = std::get_if<bool>(&cell))
        doc.setCellBool(row, column, *flag);
    else
        doc.setCellText(row, column, std::get<std::string>(cell));
}

// Heading, width fit and one row per group under a row of column headers.
// Every column takes the width of its sample, the first the longest group
// name and seven blanks.
void WriteInputTable(ReportContext& report, const InputTable& table, const ReportGroups& groups)
{
    ReportDocument& doc = report.doc;
    WriteSubHeading(report, table.heading, 2, true);

    // The first column's sample starts from LongestText over the header "Group Name" and each
    // group's name, then gets seven blanks.
    const std::string nameSample = LongestText(
        "Group Name", groups, [](const AnimalGroupClass* g) -> const std::string& { return g->Name; });
    // One sample per column, in column order: the first is the name sample, and every later one is
    // just its column's count of blanks.
    SampleRow samples;
    for (const InputColumn& column : table.columns)
        samples.push_back(samples.empty() ? nameSample + Blanks(kInputNameSampleBlanks)
                                          : Blanks(column.sampleBlanks));
    // The same samples are fitted here before the grid starts and handed to EndGridTable when it
    // closes.
    FitSamples(doc, samples);

    const int columns = static_cast<int>(table.columns.size());
    // One header row plus one row per group: 3 groups make rows 1 to 4, with row 2 holding
    // groups[0].
    const int rows = static_cast<int>(groups.size()) + 1;
    StartGridTable(doc, rows, columns);
    for (int c = 1; c <= columns; ++c)
        doc.setCellText(1, c, table.columns[c - 1].header);
    for (int r = 2; r <= rows; ++r)
        for (int c = 1; c <= columns; ++c)
            WriteInputCell(doc, r, c, table.columns[c - 1].cell(*groups[r - 2]));
    EndGridTable(doc, samples);
}

} // namespace

void InputsSummaryReport(ReportContext& report, const ReportGroups& groups)
{
    // The whole body runs inside Trapped, which is given the reports module and this routine's
    // name.
    Trapped(kReportsModule, "InputsSummaryReport", [&] {
        ReportDocument& doc = report.doc;
        const int n = static_cast<int>(groups.size());
        const InputUnits units = UnitsFor(report.sim.Metric);

        // The saved orientation is restored before landscape is entered, and LeaveLandscape at the
        // end closes that pairing around all three tables.
        RestoreSavedOrientation(report);
        EnterLandscape(report);
        // Room for n + 6 lines is asked for before the title, n being the group count: 4 groups
        // ask for 10. The second table asks for n + 9, after five line breaks.
        CheckSpace(doc, n + 6, true);
        WriteSectionTitle(report, kInputsSummaryTitle);

        WriteInputTable(report, DescriptionTable(report, units), groups);
        WriteLineBreaks(doc, 5);
        CheckSpace(doc, n + 9, false);

        WriteInputTable(report, ProductionTable(report, units), groups);
        WriteLineBreaks(doc, 3);
        // The 21-column management table always starts on a fresh page, after three line breaks
        // below the production table.
        doc.freshPage();

        WriteInputTable(report, ManagementTable(report, units), groups);
        WriteLineBreaks(doc, 3);

        LeaveLandscape(report);
    });
}

// Only the groups of the herd section's input are passed on; nothing else in it is used.
void InputsSummaryHerdSection(ReportContext& report, const HerdSectionInput& input)
{
    InputsSummaryReport(report, input.groups);
}

} // namespace zorv
