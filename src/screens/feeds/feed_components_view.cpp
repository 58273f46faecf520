/*
 * Describes the components grid as one table of 89 rows. Each row holds a metric label, an English
 * label where the unit differs, a kind and a pointer to the FeedClass member it shows. Reading or
 * storing a row is therefore a bounds-checked lookup by index followed by access through that
 * pointer. Cost and vitamin rows are kept in metric units and converted with the unit factors for
 * display and storage in English units. Every other row passes through unchanged.
 */
#include "screens/feeds/feed_components_view.h"

#include "core/number_format.h"
#include "core/program_error.h"
#include "core/unit_factors.h"

#include <array>
#include <cmath>
#include <limits>

namespace zorv {
namespace {

using F = FeedClass;

// Each row sets exactly one of number, text and flag, chosen by the helper that builds it. The
// other two stay null.
struct ComponentRow {
    const char* label;        // metric, or both systems
    const char* englishLabel; // nullptr: as the metric one
    ComponentKind kind;
    // Pointers to members let one table serve every FeedClass: feed.*number reaches that feed's
    // field.
    float F::* number = nullptr;
    std::string F::* text = nullptr;
    bool F::* flag = nullptr;
};

// Used for the Name, Category and Text kinds, all held in string members.
constexpr ComponentRow Text(const char* label, ComponentKind kind, std::string F::* field)
{
    return {label, nullptr, kind, nullptr, field, nullptr};
}
constexpr ComponentRow Flag(const char* label, bool F::* field)
{
    return {label, nullptr, ComponentKind::Flag, nullptr, nullptr, field};
}
constexpr ComponentRow Number(const char* label, float F::* field)
{
    return {label, nullptr, ComponentKind::Number, field, nullptr, nullptr};
}
// The only helper that gives an English label; used for the Cost and Vitamin kinds.
constexpr ComponentRow Converted(const char* metric, const char* english, ComponentKind kind, float F::* field)
{
    return {metric, english, kind, field, nullptr, nullptr};
}

// The grid's rows, top to bottom.
constexpr std::array<ComponentRow, kFeedComponentRows> kRows = {{
    Text("Feed Name", ComponentKind::Name, &F::FeedName),
    Text("Category", ComponentKind::Category, &F::Category),
    Text("Int-Ref-Num", ComponentKind::Text, &F::IntRefNum),
    Converted("Cost ($/Metric Ton)", "Cost ($/English Ton)", ComponentKind::Cost, &F::Cost),
    Number("Concentrate (%DM)", &F::Conc),
    Number("Forage (%DM)", &F::Forage),
    Flag("Pasture Feed?", &F::Pasture),
    Flag("Home Grown?", &F::HomeGrown),
    Number("Dry Matter (% As-Fed)", &F::DM),
    Number("NDF (%DM)", &F::NDF),
    Number("Lignin (%NDF)", &F::Lignin),
    Number("CP (%DM)", &F::CP),
    Number("UIP-1X (%CP)", &F::UIP1X),
    Number("UIP-3X (%CP)", &F::UIP3X),
    Number("Starch (%NFC)", &F::Starch),
    Number("Fat (%DM)", &F::Fat),
    Number("Ash (%DM)", &F::Ash),
    Number("pef (%NDF)", &F::eNDF),
    Number("Sol-P (%CP)", &F::SolP),
    Number("NPN (%Sol-P)", &F::NPN),
    Number("NDFIP (%CP)", &F::NDFIP),
    Number("ADFIP (%CP)", &F::ADFIP),
    Number("CHO-A (%/hr)", &F::CHO_A),
    Number("CHO-B1 (%/hr)", &F::CHO_B1),
    Number("CHO-B2 (%/hr)", &F::CHO_B2),
    Number("Protein-A (%/hr)", &F::Protein_A),
    Number("Protein-B1 (%/hr)", &F::Protein_B1),
    Number("Protein-B2 (%/hr)", &F::Protein_B2),
    Number("Protein-B3 (%/hr)", &F::Protein_B3),
    Number("CHO-A Int. Digest. (%)", &F::ID_CHO_A),
    Number("CHO-B1 Int. Digest. (%)", &F::ID_CHO_B1),
    Number("CHO-B2 Int. Digest. (%)", &F::ID_CHO_B2),
    Number("Prt-A Int. Digest. (%)", &F::ID_Protein_A),
    Number("Prt-B1 Int. Digest. (%)", &F::ID_Protein_B1),
    Number("Prt-B2 Int. Digest. (%)", &F::ID_Protein_B2),
    Number("Prt-B3 Int. Digest. (%)", &F::ID_Protein_B3),
    Number("Fat Int. Digest. (%)", &F::ID_Fat),
    Number("Ash Int. Digest. (%)", &F::ID_Ash),
    Number("Methionine (%ISIP)", &F::Met),
    Number("Lysine (%ISIP)", &F::Lys),
    Number("Arginine (%ISIP)", &F::Arg),
    Number("Threonine (%ISIP)", &F::Thr),
    Number("Leucine (%ISIP)", &F::Leu),
    Number("Isoleucine (%ISIP)", &F::Ile),
    Number("Valine (%ISIP)", &F::Valine),
    Number("Histidine (%ISIP)", &F::His),
    Number("Phenylalanine (%ISIP)", &F::Phe),
    Number("Tryptophan (%ISIP)", &F::Trp),
    Number("Calcium (%)", &F::Ca),
    Number("Phosphorus (%)", &F::P),
    Number("Magnesium (%)", &F::Mg),
    Number("Chlorine (%)", &F::Cl),
    Number("Potassium (%)", &F::K),
    Number("Sodium (%)", &F::Na),
    Number("Sulfur (%)", &F::s),
    Number("Cobalt (mg/kg)", &F::Co),
    Number("Copper (mg/kg)", &F::Cu),
    Number("Iodine (mg/kg)", &F::i),
    Number("Iron (mg/kg)", &F::Fe),
    Number("Manganese (mg/kg)", &F::Mn),
    Number("Selenium (mg/kg)", &F::Se),
    Number("Zinc (mg/kg)", &F::Zn),
    Converted("Vitamin A (1000 IU/kg)", "Vitamin A (1000 IU/lb)", ComponentKind::Vitamin, &F::VitA),
    Converted("Vitamin D (1000 IU/kg)", "Vitamin D (1000 IU/lb)", ComponentKind::Vitamin, &F::VitD),
    Converted("Vitamin E (IU/kg)", "Vitamin E (IU/lb)", ComponentKind::Vitamin, &F::VitE),
    Number("Starch (%DM)", &F::Starch_DM),
    Number("Sugar (%DM)", &F::Sugar),
    Number("Lactic (%DM)", &F::Lactic),
    Number("Acetic (%DM)", &F::Acetic),
    Number("Propionic (%DM)", &F::Propionic),
    Number("Butyric (%DM)", &F::Butyric),
    Number("IsoButyric (%DM)", &F::IsoButyric),
    Number("Ca - Bioavailability (g/g)", &F::CaBio),
    Number("P - Bioavailability (g/g)", &F::PBio),
    Number("Mg - Bioavailability (g/g)", &F::MgBio),
    Number("Cl - Bioavailability (g/g)", &F::ClBio),
    Number("K - Bioavailability (g/g)", &F::KBio),
    Number("Na - Bioavailability (g/g)", &F::NaBio),
    Number("S - Bioavailability (g/g)", &F::SBio),
    Number("Co - Bioavailability (g/g)", &F::CoBio),
    Number("Cu - Bioavailability (g/g)", &F::CuBio),
    Number("I - Bioavailability (g/g)", &F::IBio),
    Number("Fe - Bioavailability (g/g)", &F::FeBio),
    Number("Mn - Bioavailability (g/g)", &F::MnBio),
    Number("Se - Bioavailability (g/g)", &F::SeBio),
    Number("Zn - Bioavailability (g/g)", &F::ZnBio),
    Number("Vit A - Bioavailability (g/g)", &F::VitABio),
    Number("Vit D - Bioavailability (g/g)", &F::VitDBio),
    Number("Vit E - Bioavailability (g/g)", &F::VitEBio),
}};

// English units: per pound from per kilogram and back, and costs per short
// ton from per metric ton (core/unit_factors.h).

constexpr const char* kNoReferenceNumber = "None";

// A row outside 0 to 88 throws SubscriptOutOfRange, so every public function rejects a bad index
// the same way.
const ComponentRow& RowAt(int row)
{
    if (row < 0 || row >= kFeedComponentRows)
        throw ProgramError(ErrorNumber::SubscriptOutOfRange);
    return kRows[static_cast<std::size_t>(row)];
}

// The value shown for a stored value, in the unit system.
double Shown(const ComponentRow& row, float stored, bool metric)
{
    // Metric values are shown as stored.
    if (metric)
        return stored;
    // Only Cost and Vitamin rows reach the English branches, because FeedComponentText calls Shown
    // for no other kind. A Number row here would be divided.
    if (row.kind == ComponentKind::Cost)
        return static_cast<double>(stored) * kShortTonPerMetricTon;
    return static_cast<double>(stored) / kPoundsPerKilogram;
}

// The value stored for a Single read from the grid, in the unit system.
double Stored(const ComponentRow& row, float shown, bool metric)
{
    // Plain number rows are stored as typed in either system. Only cost and the vitamins are
    // converted.
    if (metric || row.kind == ComponentKind::Number)
        return shown;
    if (row.kind == ComponentKind::Cost)
        return static_cast<double>(shown) * kMetricTonPerShortTon;
    return static_cast<double>(shown) / kKilogramsPerPound;
}

bool FitsSingle(double value)
{
    // Rejects NaN, infinities and magnitudes above the largest float, so a later cast to float
    // cannot overflow.
    return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max();
}

} // namespace

ComponentKind FeedComponentKind(int row)
{
    return RowAt(row).kind;
}

bool IsNumberRow(int row)
{
    // True for Number, Cost and Vitamin rows, the only ones built with a number member.
    return RowAt(row).number != nullptr;
}

std::string FeedComponentLabel(int row, bool metric)
{
    const ComponentRow& r = RowAt(row);
    // Rows without an English label show the metric label in both systems.
    return !metric && r.englishLabel != nullptr ? r.englishLabel : r.label;
}

std::string FeedComponentText(const FeedClass& feed, int row, bool metric, const NumberStyle& style)
{
    const ComponentRow& r = RowAt(row);
    switch (r.kind) {
    case ComponentKind::Name:
    case ComponentKind::Category:
        // The name and category are shown as stored.
        return feed.*r.text;
    case ComponentKind::Text:
        return (feed.*r.text).empty() ? kNoReferenceNumber : feed.*r.text;
    case ComponentKind::Flag:
        return feed.*r.flag ? "True" : "False";
    case ComponentKind::Number:
        // Two decimals: 12.5 is shown as "12.50".
        return FormatValue(feed.*r.number, "0.00", style);
    case ComponentKind::Cost:
    case ComponentKind::Vitamin:
        // Metric cost and vitamins are shown as stored, without conversion.
        if (metric)
            return FormatValue(feed.*r.number, "0.00", style);
        return FormatValue(Shown(r, feed.*r.number, metric), "0.00", style);
    }
    // Reached only by a kind value outside the enumerators.
    return {};
}

std::optional<double> ReadComponentNumber(const std::string& text, const NumberStyle& style)
{
    // Both the check of a typed edit and the store read numbers this way, so they agree on what
    // counts as a number.
    return ReadShownNumber(text, style);
}

void StoreFeedComponent(FeedClass& feed, int row, const std::string& text, bool metric, const NumberStyle& style)
{
    const ComponentRow& r = RowAt(row);
    switch (r.kind) {
    case ComponentKind::Name:
        // The name is never written here.
        return;
    case ComponentKind::Category:
    case ComponentKind::Text:
        feed.*r.text = text;
        return;
    case ComponentKind::Flag:
        // Any text other than exactly "True" stores false.
        feed.*r.flag = text == "True";
        return;
    case ComponentKind::Number:
    case ComponentKind::Cost:
    case ComponentKind::Vitamin: {
        const auto typed = ReadComponentNumber(text, style);
        // The typed value is checked before it is narrowed to float: "1e40" is above the largest
        // float, so the field keeps its value.
        if (!typed || !FitsSingle(*typed))
            return;
        // The typed value is narrowed to float first, then converted. The result is checked again,
        // because the conversion can leave float range.
        const double stored = Stored(r, static_cast<float>(*typed), metric);
        if (FitsSingle(stored))
            feed.*r.number = static_cast<float>(stored);
        return;
    }
    }
}

} // namespace zorv
