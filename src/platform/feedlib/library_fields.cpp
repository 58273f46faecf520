/*
 * Holds the fixed description of the 88 library fields as one constant array, and checks whether a
 * table has the fields a library needs. Each entry pairs a column name with its kind and exactly
 * one FeedClass member pointer, the one matching that kind: text for the Text fields, flag for
 * "Read Only", number for all the rest; the other two pointers are null. Eight entries are not
 * needed to qualify. The seventeen names ending in "-Bio" are the only ones marked
 * bioavailability. Readers reach the array through LibraryFields, and FirstMissingNeededField
 * walks it in order.
 */
#include "platform/feedlib/library_fields.h"

#include "core/text_case.h"

#include <algorithm>

namespace zorv::feedlib {
namespace {

// clang-format off
constexpr std::array<LibraryField, kLibraryFieldCount> kFields = {{
    {"Feed Name", FieldKind::Text, &FeedClass::FeedName, nullptr, nullptr, true, false},
    {"Read Only", FieldKind::YesNo, nullptr, &FeedClass::ReadOnly, nullptr, true, false},
    {"Category", FieldKind::Text, &FeedClass::Category, nullptr, nullptr, true, false},
    {"IFN", FieldKind::Text, &FeedClass::IntRefNum, nullptr, nullptr, true, false},
    {"Cost ($/Ton)", FieldKind::Number, nullptr, nullptr, &FeedClass::Cost, true, false},
    {"Concentrate (%DM)", FieldKind::Number, nullptr, nullptr, &FeedClass::Conc, true, false},
    {"Forage (%DM)", FieldKind::Number, nullptr, nullptr, &FeedClass::Forage, true, false},
    {"DM (%AF)", FieldKind::Number, nullptr, nullptr, &FeedClass::DM, true, false},
    {"NDF (%DM)", FieldKind::Number, nullptr, nullptr, &FeedClass::NDF, true, false},
    {"Lignin (%NDF)", FieldKind::Number, nullptr, nullptr, &FeedClass::Lignin, true, false},
    {"CP (%DM)", FieldKind::Number, nullptr, nullptr, &FeedClass::CP, true, false},
    {"UIP-1X (%CP)", FieldKind::Number, nullptr, nullptr, &FeedClass::UIP1X, true, false},
    {"UIP-3X (%CP)", FieldKind::Number, nullptr, nullptr, &FeedClass::UIP3X, true, false},
    {"Starch (%NSC)", FieldKind::Number, nullptr, nullptr, &FeedClass::Starch, true, false},
    {"Fat (%DM)", FieldKind::Number, nullptr, nullptr, &FeedClass::Fat, true, false},
    {"Ash (%DM)", FieldKind::Number, nullptr, nullptr, &FeedClass::Ash, true, false},
    {"eNDF (%NDF)", FieldKind::Number, nullptr, nullptr, &FeedClass::eNDF, true, false},
    {"Sol-P (%CP)", FieldKind::Number, nullptr, nullptr, &FeedClass::SolP, true, false},
    {"NPN (%Sol-P)", FieldKind::Number, nullptr, nullptr, &FeedClass::NPN, true, false},
    {"NDFIP (%CP)", FieldKind::Number, nullptr, nullptr, &FeedClass::NDFIP, true, false},
    {"ADFIP (%CP)", FieldKind::Number, nullptr, nullptr, &FeedClass::ADFIP, true, false},
    {"CHO-A (%/hr)", FieldKind::Number, nullptr, nullptr, &FeedClass::CHO_A, true, false},
    {"CHO-B1 (%/hr)", FieldKind::Number, nullptr, nullptr, &FeedClass::CHO_B1, true, false},
    {"CHO-B2 (%/hr)", FieldKind::Number, nullptr, nullptr, &FeedClass::CHO_B2, true, false},
    {"Protein-A (%/hr)", FieldKind::Number, nullptr, nullptr, &FeedClass::Protein_A, false, false},
    {"Protein-B1 (%/hr)", FieldKind::Number, nullptr, nullptr, &FeedClass::Protein_B1, true, false},
    {"Protein-B2 (%/hr)", FieldKind::Number, nullptr, nullptr, &FeedClass::Protein_B2, true, false},
    {"Protein-B3 (%/hr)", FieldKind::Number, nullptr, nullptr, &FeedClass::Protein_B3, true, false},
    {"ID-CHO-A (%)", FieldKind::Number, nullptr, nullptr, &FeedClass::ID_CHO_A, true, false},
    {"ID-CHO-B1 (%)", FieldKind::Number, nullptr, nullptr, &FeedClass::ID_CHO_B1, true, false},
    {"ID-CHO-B2 (%)", FieldKind::Number, nullptr, nullptr, &FeedClass::ID_CHO_B2, true, false},
    {"ID-Protein-A (%)", FieldKind::Number, nullptr, nullptr, &FeedClass::ID_Protein_A, true, false},
    {"ID-Protein-B1 (%)", FieldKind::Number, nullptr, nullptr, &FeedClass::ID_Protein_B1, true, false},
    {"ID-Protein-B2 (%)", FieldKind::Number, nullptr, nullptr, &FeedClass::ID_Protein_B2, true, false},
    {"ID-Protein-B3 (%)", FieldKind::Number, nullptr, nullptr, &FeedClass::ID_Protein_B3, true, false},
    {"ID-Fat (%)", FieldKind::Number, nullptr, nullptr, &FeedClass::ID_Fat, true, false},
    {"ID-Ash (%)", FieldKind::Number, nullptr, nullptr, &FeedClass::ID_Ash, true, false},
    {"Methionine (%UIP)", FieldKind::Number, nullptr, nullptr, &FeedClass::Met, true, false},
    {"Lysine (%UIP)", FieldKind::Number, nullptr, nullptr, &FeedClass::Lys, true, false},
    {"Arginine (%UIP)", FieldKind::Number, nullptr, nullptr, &FeedClass::Arg, true, false},
    {"Threonine (%UIP)", FieldKind::Number, nullptr, nullptr, &FeedClass::Thr, true, false},
    {"Leucine (%UIP)", FieldKind::Number, nullptr, nullptr, &FeedClass::Leu, true, false},
    {"Isoleucine (%UIP)", FieldKind::Number, nullptr, nullptr, &FeedClass::Ile, true, false},
    {"Valine (%UIP)", FieldKind::Number, nullptr, nullptr, &FeedClass::Valine, true, false},
    {"Histidine (%UIP)", FieldKind::Number, nullptr, nullptr, &FeedClass::His, true, false},
    {"Phenylalanine (%UIP)", FieldKind::Number, nullptr, nullptr, &FeedClass::Phe, true, false},
    {"Tryptophan (%UIP)", FieldKind::Number, nullptr, nullptr, &FeedClass::Trp, true, false},
    {"Ca (%)", FieldKind::Number, nullptr, nullptr, &FeedClass::Ca, true, false},
    {"P (%)", FieldKind::Number, nullptr, nullptr, &FeedClass::P, true, false},
    {"Mg (%)", FieldKind::Number, nullptr, nullptr, &FeedClass::Mg, true, false},
    {"Cl (%)", FieldKind::Number, nullptr, nullptr, &FeedClass::Cl, true, false},
    {"K (%)", FieldKind::Number, nullptr, nullptr, &FeedClass::K, true, false},
    {"Na (%)", FieldKind::Number, nullptr, nullptr, &FeedClass::Na, true, false},
    {"S (%)", FieldKind::Number, nullptr, nullptr, &FeedClass::s, true, false},
    {"Co (mg/kg)", FieldKind::Number, nullptr, nullptr, &FeedClass::Co, true, false},
    {"Cu (mg/kg)", FieldKind::Number, nullptr, nullptr, &FeedClass::Cu, true, false},
    {"I (mg/kg)", FieldKind::Number, nullptr, nullptr, &FeedClass::i, true, false},
    {"Fe (mg/kg)", FieldKind::Number, nullptr, nullptr, &FeedClass::Fe, true, false},
    {"Mn (mg/kg)", FieldKind::Number, nullptr, nullptr, &FeedClass::Mn, true, false},
    {"Se (mg/kg)", FieldKind::Number, nullptr, nullptr, &FeedClass::Se, true, false},
    {"Zn (mg/kg)", FieldKind::Number, nullptr, nullptr, &FeedClass::Zn, true, false},
    {"Vit A (1000 IU/kg)", FieldKind::Number, nullptr, nullptr, &FeedClass::VitA, true, false},
    {"Vit D (1000 IU/kg)", FieldKind::Number, nullptr, nullptr, &FeedClass::VitD, true, false},
    {"Vit E (IU/kg)", FieldKind::Number, nullptr, nullptr, &FeedClass::VitE, true, false},
    {"Starch", FieldKind::Number, nullptr, nullptr, &FeedClass::Starch_DM, false, false},
    {"Sugar", FieldKind::Number, nullptr, nullptr, &FeedClass::Sugar, false, false},
    {"Lactic", FieldKind::Number, nullptr, nullptr, &FeedClass::Lactic, false, false},
    {"Acetic", FieldKind::Number, nullptr, nullptr, &FeedClass::Acetic, false, false},
    {"Proprionic", FieldKind::Number, nullptr, nullptr, &FeedClass::Propionic, false, false},
    {"Butyric", FieldKind::Number, nullptr, nullptr, &FeedClass::Butyric, false, false},
    {"IsoButyric", FieldKind::Number, nullptr, nullptr, &FeedClass::IsoButyric, false, false},
    {"Ca-Bio", FieldKind::Number, nullptr, nullptr, &FeedClass::CaBio, true, true},
    {"P-Bio", FieldKind::Number, nullptr, nullptr, &FeedClass::PBio, true, true},
    {"Mg-Bio", FieldKind::Number, nullptr, nullptr, &FeedClass::MgBio, true, true},
    {"Cl-Bio", FieldKind::Number, nullptr, nullptr, &FeedClass::ClBio, true, true},
    {"K-Bio", FieldKind::Number, nullptr, nullptr, &FeedClass::KBio, true, true},
    {"Na-Bio", FieldKind::Number, nullptr, nullptr, &FeedClass::NaBio, true, true},
    {"S-Bio", FieldKind::Number, nullptr, nullptr, &FeedClass::SBio, true, true},
    {"Co-Bio", FieldKind::Number, nullptr, nullptr, &FeedClass::CoBio, true, true},
    {"Cu-Bio", FieldKind::Number, nullptr, nullptr, &FeedClass::CuBio, true, true},
    {"I-Bio", FieldKind::Number, nullptr, nullptr, &FeedClass::IBio, true, true},
    {"Fe-Bio", FieldKind::Number, nullptr, nullptr, &FeedClass::FeBio, true, true},
    {"Mn-Bio", FieldKind::Number, nullptr, nullptr, &FeedClass::MnBio, true, true},
    {"Se-Bio", FieldKind::Number, nullptr, nullptr, &FeedClass::SeBio, true, true},
    {"Zn-Bio", FieldKind::Number, nullptr, nullptr, &FeedClass::ZnBio, true, true},
    {"VitA-Bio", FieldKind::Number, nullptr, nullptr, &FeedClass::VitABio, true, true},
    {"VitD-Bio", FieldKind::Number, nullptr, nullptr, &FeedClass::VitDBio, true, true},
    {"VitE-Bio", FieldKind::Number, nullptr, nullptr, &FeedClass::VitEBio, true, true},
}};
// clang-format on

} // namespace

// Returns a reference to the one constant array, so callers index it from 0 to 87 and may keep the
// reference for the life of the program; nothing here copies or changes it. An entry is applied
// through its member pointer: for the "DM (%AF)" entry, feed.*entry.number is the DM member of a
// FeedClass object named feed.
const std::array<LibraryField, kLibraryFieldCount>& LibraryFields()
{
    return kFields;
}

// Returns the first needed field, in array order, whose name the table lacks, so the answer
// depends on that order. A table missing both "CP (%DM)" and "Zn-Bio" yields "CP (%DM)". An empty
// list yields "Feed Name", the first needed field. Extra names, duplicate names and the order of
// the table's names change nothing; only presence counts. The cost is one comparison per needed
// field per table name, at most 80 times the length of the list.
std::optional<std::string> FirstMissingNeededField(const std::vector<std::string>& tableFields)
{
    // Every entry is visited, including the ones that are not needed; the next test skips those at
    // once.
    for (const auto& field : kFields) {
        // The optional ones are "Protein-A (%/hr)", the plain "Starch", "Sugar" and the five acid
        // fields. A table missing only these still qualifies, and the function returns none.
        if (!field.neededToQualify)
            continue;
        // Letter case is ignored, so a table field named "FEED NAME" satisfies "Feed Name"; any_of
        // stops at the first match.
        const bool present = std::any_of(tableFields.begin(), tableFields.end(),
                                         [&](const std::string& name) { return EqualsNoCase(name, field.name); });
        // The name is copied from the constant entry, so the entry's spelling is returned, not the
        // table's.
        if (!present)
            return std::string(field.name);
    }
    // None means all 80 needed fields were found, whatever else the table holds.
    return std::nullopt;
}

} // namespace zorv::feedlib
