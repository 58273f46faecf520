/*
 * Turns one row of the feed table into a library feed. LibraryFeed maps the row's category to a
 * library category, starts from the Create Feed composition that CompositionCategory picks, and
 * overwrites each field the row gives. It also derives shares from other fields: lignin of NDF,
 * insoluble protein of CP, starch of the non-structural carbohydrates, and NPN of soluble protein.
 * Undegraded protein is worked out at two passage rates. LibraryFeedName fits a name to the length
 * limit and to the names taken, and GrownInWarmClimates picks the feeds of the warm-climate
 * library by name prefix.
 */
#include "feedlib-generator/library_feeds.h"

#include "core/created_feed.h"
#include "core/feed_categories.h"
#include "core/text_case.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace zorv::feedlibgen {
namespace {

// A text shorter than the prefix compares unequal.
bool StartsWith(const std::string& text, std::string_view prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool Contains(const std::string& text, std::string_view part)
{
    return text.find(part) != std::string::npos;
}

bool IsForageType(const SourceRow& row)
{
    return row.text("Fd_Type") == "Forage";
}

// Grass-legume forages and pastures are listed by their main part: a legume,
// or a mixture whose legume part its name puts first after "mixt,".
bool IsLegumeForage(const std::string& name)
{
    static constexpr std::array<std::string_view, 7> legumes = {
        "Legume", "Pea hay", "Pea silage", "Peanut hay", "Soybean hay", "Soybean silage", "Pasture, legume",
    };
    // "mixt, leg" may appear anywhere in the name; the other prefixes must begin it.
    return std::any_of(legumes.begin(), legumes.end(), [&](std::string_view prefix) { return StartsWith(name, prefix); })
        || Contains(name, "mixt, leg");
}

double Clamp(double value, double low, double high)
{
    return std::min(std::max(value, low), high);
}

// Sets a field from the table when the row gives it, else from the
// composition (already in the feed).
void TakeIfGiven(FeedClass& feed, float FeedClass::*field, std::optional<double> value, double scale = 1.0)
{
    // An empty cell leaves the composition's value. The scale converts units, as for the vitamins
    // below.
    if (value)
        feed.*field = static_cast<float>(*value * scale);
}

// Pairs a table column with the feed field it fills, so the tables below can be applied in loops.
struct ColumnField {
    const char* column;
    float FeedClass::*field;
};

// All profile columns are % of CP.
constexpr std::array<ColumnField, 10> kAminoAcids = {{
    {"Fd_Met_CP", &FeedClass::Met},
    {"Fd_Lys_CP", &FeedClass::Lys},
    {"Fd_Arg_CP", &FeedClass::Arg},
    {"Fd_Thr_CP", &FeedClass::Thr},
    {"Fd_Leu_CP", &FeedClass::Leu},
    {"Fd_Ile_CP", &FeedClass::Ile},
    {"Fd_Val_CP", &FeedClass::Valine},
    {"Fd_His_CP", &FeedClass::His},
    {"Fd_Phe_CP", &FeedClass::Phe},
    {"Fd_Trp_CP", &FeedClass::Trp},
}};

constexpr std::array<ColumnField, 14> kMinerals = {{
    {"Fd_Ca", &FeedClass::Ca},
    {"Fd_P", &FeedClass::P},
    {"Fd_Mg", &FeedClass::Mg},
    {"Fd_Cl", &FeedClass::Cl},
    {"Fd_K", &FeedClass::K},
    {"Fd_Na", &FeedClass::Na},
    {"Fd_S", &FeedClass::s},
    {"Fd_Co", &FeedClass::Co},
    {"Fd_Cu", &FeedClass::Cu},
    {"Fd_I", &FeedClass::i},
    {"Fd_Fe", &FeedClass::Fe},
    {"Fd_Mn", &FeedClass::Mn},
    {"Fd_Se", &FeedClass::Se},
    {"Fd_Zn", &FeedClass::Zn},
}};

// The coefficients are fractions, clamped to 0..1 where they are applied.
constexpr std::array<ColumnField, 10> kAbsorptionCoefficients = {{
    {"Fd_acCa_input", &FeedClass::CaBio},
    {"Fd_acPtot_input", &FeedClass::PBio},
    {"Fd_acMg_input", &FeedClass::MgBio},
    {"Fd_acCl_input", &FeedClass::ClBio},
    {"Fd_acK_input", &FeedClass::KBio},
    {"Fd_acNa_input", &FeedClass::NaBio},
    {"Fd_acCu_input", &FeedClass::CuBio},
    {"Fd_acFe_input", &FeedClass::FeBio},
    {"Fd_acMn_input", &FeedClass::MnBio},
    {"Fd_acZn_input", &FeedClass::ZnBio},
}};

// A share of a whole, in percent, capped at 100; 0 when the whole is not
// above 0.
double PercentOf(double part, double whole)
{
    // PercentOf(3, 40) gives 7.5; PercentOf(50, 40) gives 100 after the cap; a whole of 0 gives 0.
    return whole > 0 ? Clamp(part / whole * 100.0, 0.0, 100.0) : 0.0;
}

} // namespace

std::string LibraryCategory(const SourceRow& row)
{
    // Categories are matched exactly except "By-Product/Other", which ignores letter case.
    const std::string& category = row.text("Fd_Category");
    const std::string& name = row.text("Fd_Name");
    if (category == "Grass/Legume Forage" || category == "Pasture")
        return IsLegumeForage(name) ? kLegumeForage : kGrassForage;
    if (category == "Grain Crop Forage")
        return kGrainTypeForage;
    if (category == "Energy Source")
        return StartsWith(name, "Calf starter") || StartsWith(name, "Calf grower") ? kCommercialFeed
                                                                                  : kEnergyConcentrate;
    if (category == "Sugar/Sugar Alcohol" || category == "Fat Supplement")
        return kEnergyConcentrate;
    if (category == "Fatty Acid Supplement" || category == "Calf Liquid Feed")
        return kCommercialFeed;
    if (category == "Plant Protein")
        return IsForageType(row) ? kLegumeForage : kProteinConcentrate; // the forage one is alfalfa meal
    if (category == "Animal Protein")
        return StartsWith(name, "Whey") ? kByProductFeed : kProteinConcentrate;
    if (EqualsNoCase(category, "By-Product/Other"))
        return kByProductFeed;
    // Only a name exactly "Urea" counts as a protein concentrate.
    if (category == "Additive")
        return name == "Urea" ? kProteinConcentrate : kCommercialFeed;
    if (category == "Vitamin/Mineral")
        return kMineral;
    // An unmapped category stops the whole build, because nothing upstream catches this.
    throw std::runtime_error("No library category for the table's category \"" + category + "\" (" + name + ").");
}

std::string CompositionCategory(const std::string& libraryCategory, std::optional<double> crudeProtein)
{
    // Categories with their own composition keep it; any other goes to the concentrate nearer by
    // crude protein.
    if (HasCreatedFeedComposition(libraryCategory))
        return libraryCategory;
    const FeedClass energy = CreatedFeed(kEnergyConcentrate);
    const FeedClass protein = CreatedFeed(kProteinConcentrate);
    // A missing CP takes the energy concentrate's CP, so the distance to energy is 0 and energy is
    // chosen. With, say, energy at 10 and protein at 40, a CP of 30 is 10 from protein and 20 from
    // energy, so protein wins; a tie goes to energy.
    const double cp = crudeProtein.value_or(energy.CP);
    return std::abs(cp - protein.CP) < std::abs(cp - energy.CP) ? kProteinConcentrate : kEnergyConcentrate;
}

std::optional<double> UndegradedProtein(const SourceRow& row, double passageRate)
{
    const auto b = row.number("Fd_CPBRU");
    const auto c = row.number("Fd_CPCRU");
    const auto rate = row.number("Fd_KdRUP");
    // The A fraction does not enter the formula, but its absence still gives no value.
    if (!row.number("Fd_CPARU") || !b || !c || !rate)
        return std::nullopt;
    // Undegraded = C + B·kp/(kd + kp). For B 50, C 10, kd 7.3 and kp 3.7 this is 10 + 50·3.7/11 ≈
    // 26.8. A negative kd counts as 0, so all of B escapes.
    return Clamp(*c + *b * passageRate / (std::max(*rate, 0.0) + passageRate), 0.0, 100.0);
}

FeedClass LibraryFeed(const SourceRow& row)
{
    const std::string category = LibraryCategory(row);
    // The composition choice uses the row's own CP, before any field is overwritten.
    FeedClass feed = CreatedFeed(CompositionCategory(category, row.number("Fd_CP")));
    feed.FeedName = row.text("Fd_Name");
    feed.Category = category;
    feed.ReadOnly = true;
    feed.IntRefNum = "None";
    feed.Cost = 0;

    // Without a table value the composition's share is kept; forage is the rest, so the two always
    // sum to 100.
    const double concentrate = Clamp(row.number("Fd_Conc").value_or(feed.Conc), 0.0, 100.0);
    feed.Conc = static_cast<float>(concentrate);
    feed.Forage = static_cast<float>(100.0 - concentrate);
    // These come first because lignin, insoluble protein and starch below are worked out from the
    // NDF, CP, fat and ash now in the feed.
    TakeIfGiven(feed, &FeedClass::DM, row.number("Fd_DM"));
    TakeIfGiven(feed, &FeedClass::NDF, row.number("Fd_NDF"));
    TakeIfGiven(feed, &FeedClass::CP, row.number("Fd_CP"));
    TakeIfGiven(feed, &FeedClass::Fat, row.number("Fd_CFat"));
    TakeIfGiven(feed, &FeedClass::Ash, row.number("Fd_Ash"));
    TakeIfGiven(feed, &FeedClass::Starch_DM, row.number("Fd_St"));
    TakeIfGiven(feed, &FeedClass::Sugar, row.number("Fd_WSC"));

    // Lignin and the insoluble proteins are given as % of DM. A row whose
    // insoluble protein exceeds its crude protein cannot hold it so: its two
    // values are taken as % of CP already.
    if (const auto lignin = row.number("Fd_Lg"))
        feed.Lignin = static_cast<float>(PercentOf(*lignin, feed.NDF));
    const auto ndfip = row.number("Fd_NDFIP");
    const auto adfip = row.number("Fd_ADFIP");
    // One flag covers both values: if either exceeds CP, both are read as % of CP. With CP 20, an
    // NDFIP of 5 becomes 25; an NDFIP of 30 stays 30.
    const bool insolubleAsShareOfCp = (ndfip && *ndfip > feed.CP) || (adfip && *adfip > feed.CP);
    const auto shareOfCp = [&](double value) {
        return static_cast<float>(insolubleAsShareOfCp ? Clamp(value, 0.0, 100.0) : PercentOf(value, feed.CP));
    };
    if (ndfip)
        feed.NDFIP = shareOfCp(*ndfip);
    if (adfip)
        feed.ADFIP = shareOfCp(*adfip);

    // Starch as a share of the non-structural carbohydrates.
    if (const auto starch = row.number("Fd_St")) {
        // Uses the row's values or the composition's. NDF 30, CP 10, fat 4 and ash 6 give 50, so
        // starch 25 becomes 50%. With no non-structural carbohydrates left, any starch counts as
        // 100%.
        const double nsc = 100.0 - feed.NDF - feed.CP - feed.Fat - feed.Ash;
        feed.Starch = static_cast<float>(nsc > 0 ? PercentOf(*starch, nsc) : (*starch > 0 ? 100.0 : 0.0));
    }

    // Soluble protein, and NPN as a share of it. The table gives NPN only
    // for the feeds that are NPN sources; every other feed has 0 there.
    const auto soluble = row.number("Fd_CPs_CP");
    const auto npn = row.number("Fd_NPN_CP");
    // This clamp is overwritten below when the row has NPN.
    if (soluble)
        feed.SolP = static_cast<float>(Clamp(*soluble, 0.0, 100.0));
    if (npn && *npn > 0) {
        // Soluble protein is raised to at least the NPN. Soluble 30 and NPN 12 give SolP 30 and
        // NPN 40%. NPN 100 with no soluble value gives 100 for both.
        const double solubleWithNpn = std::max(soluble.value_or(0.0), *npn);
        feed.SolP = static_cast<float>(Clamp(solubleWithNpn, 0.0, 100.0));
        feed.NPN = static_cast<float>(PercentOf(*npn, solubleWithNpn));
    }

    // The row's feed type, not the library category, picks the forage or concentrate passage
    // rates. Without protein fractions, both UIP values stay as in the composition.
    const bool forage = IsForageType(row);
    if (const auto uip = UndegradedProtein(row, forage ? kForagePassageRate1X : kConcentratePassageRate1X))
        feed.UIP1X = static_cast<float>(*uip);
    if (const auto uip = UndegradedProtein(row, forage ? kForagePassageRate3X : kConcentratePassageRate3X))
        feed.UIP3X = static_cast<float>(*uip);

    // Amino acids: the table's profile (% of CP) stands for that of the
    // undegraded protein. A row that gives part of a profile has none of the
    // others; a row without one keeps the composition's, unless all its
    // protein is NPN.
    const bool hasProfile = std::any_of(kAminoAcids.begin(), kAminoAcids.end(),
                                        [&](const ColumnField& amino) { return row.number(amino.column).has_value(); });
    // With no profile, an all-NPN feed gets every amino acid set to 0 instead of the composition's
    // values.
    const bool allNpn = npn && *npn >= 100;
    // In a partial profile, the missing amino acids become 0.
    if (hasProfile || allNpn)
        for (const auto& amino : kAminoAcids)
            feed.*amino.field = static_cast<float>(row.number(amino.column).value_or(0.0));

    for (const auto& mineral : kMinerals)
        TakeIfGiven(feed, mineral.field, row.number(mineral.column));
    TakeIfGiven(feed, &FeedClass::VitA, row.number("Fd_VitA"), 0.001); // IU to 1000 IU
    TakeIfGiven(feed, &FeedClass::VitD, row.number("Fd_VitD"), 0.001);
    // Vitamin E is taken unscaled.
    TakeIfGiven(feed, &FeedClass::VitE, row.number("Fd_VitE"));

    // Absorption coefficients; a 0 means the table has none for that feed.
    for (const auto& coefficient : kAbsorptionCoefficients)
        if (const auto value = row.number(coefficient.column); value && *value > 0)
            feed.*coefficient.field = static_cast<float>(Clamp(*value, 0.0, 1.0));
    return feed;
}

std::string LibraryFeedName(const std::string& name, const std::vector<std::string>& taken)
{
    const auto isTaken = [&](const std::string& candidate) {
        return std::any_of(taken.begin(), taken.end(), [&](const std::string& other) { return EqualsNoCase(other, candidate); });
    };
    // Truncates to the length, then backs off to the last space if that lies past half the length;
    // a space at or before half leaves the mid-word cut. Trailing spaces and commas are always
    // stripped, even from names that were not too long.
    const auto cut = [](std::string text, std::size_t length) {
        if (text.size() > length) {
            text.resize(length);
            if (const auto space = text.find_last_of(' '); space != std::string::npos && space > length / 2)
                text.resize(space);
        }
        while (!text.empty() && (text.back() == ' ' || text.back() == ','))
            text.pop_back();
        return text;
    };

    std::string shortened = name;
    // Abbreviations apply only while the name is over the limit.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 1> abbreviations = {{
        {" (Fed to calves only)", " (calves)"},
    }};
    for (const auto& [longForm, shortForm] : abbreviations)
        if (shortened.size() > kMaxFeedNameLength)
            if (const auto at = shortened.find(longForm); at != std::string::npos)
                shortened.replace(at, longForm.size(), shortForm);
    shortened = cut(shortened, kMaxFeedNameLength);
    if (!isTaken(shortened))
        return shortened;
    // Numbering starts at #2. The base is cut to leave room for the suffix, so " #2" leaves at
    // most 37 characters before it. The loop ends because taken is finite.
    for (int number = 2;; ++number) {
        const std::string suffix = " #" + std::to_string(number);
        const std::string candidate = cut(shortened, kMaxFeedNameLength - suffix.size()) + suffix;
        if (!isTaken(candidate))
            return candidate;
    }
}

bool GrownInWarmClimates(const std::string& name)
{
    // The prefixes are matched case-sensitively, so "Sugar" also covers names that begin
    // "Sugarcane".
    static constexpr std::array<std::string_view, 15> prefixes = {
        "Bermudagrass", "Millet", "Sudangrass", "Sorghum", "Grain sorghum", "Sugar",       "Rice",           "Tapioca",
        "Molasses",     "Citrus", "Pineapple",  "Peanut",  "Cotton",        "Soybean hay", "Soybean silage",
    };
    return std::any_of(prefixes.begin(), prefixes.end(), [&](std::string_view prefix) { return StartsWith(name, prefix); });
}

} // namespace zorv::feedlibgen
