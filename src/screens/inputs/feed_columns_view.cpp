/*
 * Describes every feed-grid column once in kFeedColumns and turns feed values into cell texts,
 * drop-down lists, ranges and comparable stored values, and typed texts back into feed fields.
 * Each function looks up its column by index and switches on the column's kind, reaching the feed
 * through the column's member pointer. Costs are kept per metric ton and converted only for
 * showing and reading when the English unit is in force.
 */
#include "screens/inputs/feed_columns_view.h"

#include "core/feed_categories.h"
#include "core/feed_component_ranges.h"
#include "core/number_format.h"
#include "core/unit_factors.h"

#include <string_view>

namespace zorv::inputs {
namespace {

using F = FeedClass;

// The name column points at no field; FeedCellText reads the name directly.
constexpr FeedColumn Key(const char* header)
{
    return {header, FeedCell::Key};
}
// Each helper sets only the member pointer its kind reads, leaving the others null.
constexpr FeedColumn Text(const char* header, std::string F::*field, FeedCell kind = FeedCell::Text)
{
    return {header, kind, field};
}
constexpr FeedColumn Flag(const char* header, bool F::*field)
{
    return {header, FeedCell::Flag, nullptr, field};
}
constexpr FeedColumn Num(const char* header, float F::*field, FeedCell kind = FeedCell::Number)
{
    return {header, kind, nullptr, nullptr, field};
}

// Used instead of the table's header only for the cost column when the English unit is in force.
constexpr const char* kEnglishCostHeader = "Cost ($/English Ton)";
// Numbers and costs show two decimals.
constexpr const char* kNumberPattern = "0.00";

// A cost per metric ton as the column shows it, before it is rounded.
double CostShown(float dollarsPerMetricTon, bool metric)
{
    // The metric value is shown as kept; otherwise it is multiplied by kShortTonPerMetricTon, and
    // rounding comes later in formatting.
    const auto cost = static_cast<double>(dollarsPerMetricTon);
    return metric ? cost : cost * kShortTonPerMetricTon;
}

// The array order is the grid's column order, so its first six entries must stay at the indexes
// named by FeedCol (name 0 through forage 5).
const std::array<FeedColumn, kFeedColumnCount> kFeedColumns = {
    Key("Feed Name"),
    Text("Category", &F::Category),
    Text("Int-Ref-Num", &F::IntRefNum, FeedCell::Reference),
    Num("Cost ($/Metric Ton)", &F::Cost, FeedCell::Cost),
    Num("Concentrate (%DM)", &F::Conc),
    Num("Forage (%DM)", &F::Forage),
    Flag("Pasture Feed?", &F::Pasture),
    Flag("Home Grown?", &F::HomeGrown),
    Num("Dry Matter (% As-Fed)", &F::DM),
    Num("NDF (%DM)", &F::NDF),
    Num("Lignin (%NDF)", &F::Lignin),
    Num("CP (%DM)", &F::CP),
    Num("UIP-1X (%CP)", &F::UIP1X),
    Num("UIP-3X (%CP)", &F::UIP3X),
    Num("Starch (%NFC)", &F::Starch),
    Num("Fat (%DM)", &F::Fat),
    Num("Ash (%DM)", &F::Ash),
    Num("pef (%NDF)", &F::eNDF),
    Num("Sol-P (%CP)", &F::SolP),
    Num("NPN (%Sol-P)", &F::NPN),
    Num("NDFIP (%CP)", &F::NDFIP),
    Num("ADFIP (%CP)", &F::ADFIP),
    Num("CHO-A (%/hr)", &F::CHO_A),
    Num("CHO-B1 (%/hr)", &F::CHO_B1),
    Num("CHO-B2 (%/hr)", &F::CHO_B2),
    Num("Protein-A (%/hr)", &F::Protein_A),
    Num("Protein-B1 (%/hr)", &F::Protein_B1),
    Num("Protein-B2 (%/hr)", &F::Protein_B2),
    Num("Protein-B3 (%/hr)", &F::Protein_B3),
    Num("CHO-A Int. Digest. (%)", &F::ID_CHO_A),
    Num("CHO-B1 Int. Digest. (%)", &F::ID_CHO_B1),
    Num("CHO-B2 Int. Digest. (%)", &F::ID_CHO_B2),
    Num("Prt-A Int. Digest. (%)", &F::ID_Protein_A),
    Num("Prt-B1 Int. Digest. (%)", &F::ID_Protein_B1),
    Num("Prt-B2 Int. Digest. (%)", &F::ID_Protein_B2),
    Num("Prt-B3 Int. Digest. (%)", &F::ID_Protein_B3),
    Num("Fat Int. Digest. (%)", &F::ID_Fat),
    Num("Ash Int. Digest. (%)", &F::ID_Ash),
    Num("Methionine (%ISIP)", &F::Met),
    Num("Lysine (%ISIP)", &F::Lys),
    Num("Arginine (%ISIP)", &F::Arg),
    Num("Threonine (%ISIP)", &F::Thr),
    Num("Leucine (%ISIP)", &F::Leu),
    Num("Isoleucine (%ISIP)", &F::Ile),
    Num("Valine (%ISIP)", &F::Valine),
    Num("Histidine (%ISIP)", &F::His),
    Num("Phenylalanine (%ISIP)", &F::Phe),
    Num("Tryptophan (%ISIP)", &F::Trp),
    Num("Calcium (%)", &F::Ca),
    Num("Phosphorus (%)", &F::P),
    Num("Magnesium (%)", &F::Mg),
    Num("Chlorine (%)", &F::Cl),
    Num("Potassium (%)", &F::K),
    Num("Sodium (%)", &F::Na),
    Num("Sulfur (%)", &F::s),
    Num("Cobalt (mg/kg)", &F::Co),
    Num("Copper (mg/kg)", &F::Cu),
    Num("Iodine (mg/kg)", &F::i),
    Num("Iron (mg/kg)", &F::Fe),
    Num("Manganese (mg/kg)", &F::Mn),
    Num("Selenium (mg/kg)", &F::Se),
    Num("Zinc (mg/kg)", &F::Zn),
    Num("Vitamin A (1000 IU/kg)", &F::VitA),
    Num("Vitamin D (1000 IU/kg)", &F::VitD),
    Num("Vitamin E (IU/kg)", &F::VitE),
    Num("Ca - Bioavailability (g/g)", &F::CaBio),
    Num("P - Bioavailability (g/g)", &F::PBio),
    Num("Mg - Bioavailability (g/g)", &F::MgBio),
    Num("Cl - Bioavailability (g/g)", &F::ClBio),
    Num("K - Bioavailability (g/g)", &F::KBio),
    Num("Na - Bioavailability (g/g)", &F::NaBio),
    Num("S - Bioavailability (g/g)", &F::SBio),
    Num("Co - Bioavailability (g/g)", &F::CoBio),
    Num("Cu - Bioavailability (g/g)", &F::CuBio),
    Num("I - Bioavailability (g/g)", &F::IBio),
    Num("Fe - Bioavailability (g/g)", &F::FeBio),
    Num("Mn - Bioavailability (g/g)", &F::MnBio),
    Num("Se - Bioavailability (g/g)", &F::SeBio),
    Num("Zn - Bioavailability (g/g)", &F::ZnBio),
    Num("Vit A - Bioavailability (g/g)", &F::VitABio),
    Num("Vit D - Bioavailability (g/g)", &F::VitDBio),
    Num("Vit E - Bioavailability (g/g)", &F::VitEBio),
    Num("Starch (%DM)", &F::Starch_DM),
    Num("Sugar (%DM)", &F::Sugar),
    Num("Lactic (%DM)", &F::Lactic),
    Num("Acetic (%DM)", &F::Acetic),
    Num("Propionic (%DM)", &F::Propionic),
    Num("Butyric (%DM)", &F::Butyric),
    Num("IsoButyric (%DM)", &F::IsoButyric),
};

// The category column's drop-down items, in this order.
constexpr const char* kFeedCategoryList[] = {kGrassForage,     kLegumeForage,       kGrainTypeForage,
                                             kEnergyConcentrate, kProteinConcentrate, kByProductFeed,
                                             kTropicalFeed,    kMineral,            kCommercialFeed};
constexpr const char* kNoReference = "None";

// at() throws std::out_of_range for an index outside 0 to 88 rather than reading past the table.
const FeedColumn& Column(int col)
{
    return kFeedColumns.at(static_cast<std::size_t>(col));
}

} // namespace

const std::array<FeedColumn, kFeedColumnCount>& FeedColumns()
{
    return kFeedColumns;
}

std::string FeedHeader(int col, bool metric)
{
    // Only the cost header depends on the unit; all others come from the table.
    if (col == kCost && !metric)
        return kEnglishCostHeader;
    return Column(col).header;
}

std::string FeedListFor(int col)
{
    // Joined without a leading bar: three items a, b, c give "a|b|c".
    if (col == kCategory) {
        std::string list;
        for (const char* category : kFeedCategoryList)
            list += (list.empty() ? "" : "|") + std::string(category);
        return list;
    }
    // Flag columns offer exactly the two texts StoreFeedCell accepts.
    if (Column(col).kind == FeedCell::Flag)
        return std::string(kTrueText) + "|" + kFalseText;
    return {};
}

std::optional<Bounds> FeedColumnRange(int col)
{
    const FeedColumn& column = Column(col);
    // Key, Text, Reference and Flag columns have no range.
    if (column.kind != FeedCell::Cost && column.kind != FeedCell::Number)
        return std::nullopt;
    // The cost's range holds in the unit shown, whichever it is.
    const auto range = FeedComponentRange(column.header);
    // A header with no entry in the ranges leaves the column unchecked.
    if (!range)
        return std::nullopt;
    return Bounds{range->minimum, range->maximum};
}

std::string CostText(float dollarsPerMetricTon, const GridConvention& shown)
{
    // Metric costs go through Shown with the whole convention; English ones are converted first
    // and then formatted with the convention's style.
    if (shown.metric)
        return Shown(dollarsPerMetricTon, kNumberPattern, shown);
    return FormatValue(CostShown(dollarsPerMetricTon, shown.metric), kNumberPattern, shown.style);
}

float CostFromShown(double shownNumber, bool metric)
{
    // The shown number is first narrowed to float, so it is read at the precision the field keeps
    // before the unit conversion.
    const auto cost = static_cast<double>(static_cast<float>(shownNumber));
    return static_cast<float>(metric ? cost : cost * kMetricTonPerShortTon);
}

std::string FeedCellText(int col, const FeedClass& feed, const GridConvention& shown)
{
    const FeedColumn& column = Column(col);
    switch (column.kind) {
    case FeedCell::Key: return feed.FeedName;
    case FeedCell::Text: return feed.*column.text;
    // An empty reference shows "None"; if that cell is edited, StoreFeedCell stores its text as it
    // stands.
    case FeedCell::Reference: return (feed.*column.text).empty() ? kNoReference : feed.*column.text;
    case FeedCell::Flag: return feed.*column.flag ? kTrueText : kFalseText;
    case FeedCell::Cost: return CostText(feed.*column.number, shown);
    case FeedCell::Number: return Shown(feed.*column.number, kNumberPattern, shown);
    }
    // Reached only for a kind outside the enumerators.
    return {};
}

RecordValue FeedCellStored(int col, const FeedClass& feed)
{
    const FeedColumn& column = Column(col);
    switch (column.kind) {
    // The name has no stored value, so the comparison of a kept edit never concerns it.
    case FeedCell::Key: return {};
    case FeedCell::Text:
    case FeedCell::Reference: return feed.*column.text;
    // Flags are kept as their shown text so they compare as texts in FeedCellChanged.
    case FeedCell::Flag: return std::string(feed.*column.flag ? kTrueText : kFalseText);
    case FeedCell::Cost:
    // Costs are kept per metric ton whatever the unit shown, so a unit change alone does not alter
    // the stored value.
    case FeedCell::Number: return static_cast<double>(feed.*column.number);
    }
    return {};
}

bool FeedCellChanged(int col, const RecordValue& then, const RecordValue& now, const GridConvention& shown)
{
    const auto* before = std::get_if<double>(&then);
    const auto* after = std::get_if<double>(&now);
    // When either value is not a number, the variants compare exactly, and a change of type also
    // counts as a change.
    if (before == nullptr || after == nullptr)
        return then != now;
    // Both costs are first brought to the unit in force, so a difference that vanishes at two
    // decimals there is no change.
    if (Column(col).kind == FeedCell::Cost)
        return ShownNumbersDiffer(CostShown(static_cast<float>(*before), shown.metric),
                                  CostShown(static_cast<float>(*after), shown.metric), PatternDecimals(kNumberPattern));
    return ShownNumbersDiffer(*before, *after, PatternDecimals(kNumberPattern));
}

// No range check is made here; validation is left to the grid before the text reaches this point.
bool StoreFeedCell(int col, const std::string& text, FeedClass& feed, const GridConvention& shown)
{
    const FeedColumn& column = Column(col);
    switch (column.kind) {
    // The name is the row's key and is never stored back.
    case FeedCell::Key: return false;
    case FeedCell::Text:
    case FeedCell::Reference: feed.*column.text = text; return true;
    case FeedCell::Flag:
        // Any text other than the two flag texts leaves the flag as it was.
        if (text != kTrueText && text != kFalseText)
            return false;
        feed.*column.flag = text == kTrueText;
        return true;
    case FeedCell::Cost:
    case FeedCell::Number: break;
    }
    // The number is read in the convention in force, so its decimal style must match what the cell
    // shows.
    const auto number = ReadNumber(text, shown);
    if (!number)
        return false;
    // A typed cost in the English unit is converted back to per metric ton before it is kept.
    feed.*column.number =
        column.kind == FeedCell::Cost ? CostFromShown(*number, shown.metric) : static_cast<float>(*number);
    return true;
}

} // namespace zorv::inputs
