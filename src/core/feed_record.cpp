/*
 * Writes and reads one feed as a fixed sequence of lines: 13 lines of identity, mix share, price
 * and flags, then the composition values in the order of the member-pointer table. lineCount sets
 * how many lines a record has, so its composition part is lineCount minus 13 lines.
 * WriteFeedRecord and ReadFeedRecord must be given the same count and keep their field order in
 * step, or every later field is misread. Fields the table lacks, such as the memory-only values,
 * pH and AmmoniaCPE, are never written and are read back as 0.
 */
#include "core/feed_record.h"

#include <array>

namespace zorv {
namespace {

using F = FeedClass;

// Lines 14 to 94, in line order.
constexpr std::array<float F::*, 81> kCompositionLines = {
    &F::DM,        &F::NDF,        &F::Lignin,     &F::CP,        &F::UIP1X,         &F::UIP3X,
    &F::Starch,    &F::Fat,        &F::Ash,        &F::eNDF,      &F::SolP,          &F::NPN,
    &F::NDFIP,     &F::ADFIP,      &F::CHO_A,      &F::CHO_B1,    &F::CHO_B2,        &F::Protein_A,
    &F::Protein_B1, &F::Protein_B2, &F::Protein_B3, &F::ID_CHO_A, &F::ID_CHO_B1,     &F::ID_CHO_B2,
    &F::ID_Protein_A, &F::ID_Protein_B1, &F::ID_Protein_B2, &F::ID_Protein_B3, &F::ID_Fat, &F::ID_Ash,
    &F::Met,       &F::Lys,        &F::Arg,        &F::Thr,       &F::Leu,           &F::Ile,
    &F::Valine,    &F::His,        &F::Phe,        &F::Trp,       &F::Ca,            &F::CaBio,
    &F::P,         &F::PBio,       &F::Mg,         &F::MgBio,     &F::Cl,            &F::ClBio,
    &F::K,         &F::KBio,       &F::Na,         &F::NaBio,     &F::s,             &F::SBio,
    &F::Co,        &F::CoBio,      &F::Cu,         &F::CuBio,     &F::i,             &F::IBio,
    &F::Fe,        &F::FeBio,      &F::Mn,         &F::MnBio,     &F::Se,            &F::SeBio,
    &F::Zn,        &F::ZnBio,      &F::VitA,       &F::VitABio,   &F::VitD,          &F::VitDBio,
    &F::VitE,      &F::VitEBio,    &F::Starch_DM,  &F::Sugar,     &F::Lactic,        &F::Acetic,
    &F::Propionic, &F::Butyric,    &F::IsoButyric,
};
constexpr int kFirstCompositionLine = 14;

// A full record of 94 lines gives 94 - 13 = 81 composition lines, the whole table; a count of 20
// gives only the first 7, DM to Starch.
int CompositionLinesOf(int lineCount)
{
    return lineCount - (kFirstCompositionLine - 1);
}

} // namespace

void WriteFeedRecord(LineWriter& out, const FeedClass& f, int lineCount)
{
    // The Item object lives until the function returns, so it spans every line of the record.
    const LineWriter::Item item(out, f.FeedName);
    out.text(f.FeedName);
    out.booleanText(f.ReadOnly);
    out.booleanText(f.MixFeed);
    out.text(f.MixName);
    out.singleText(f.MixPercent);
    out.singleText(f.MixAFPercent);
    out.text(f.Category);
    out.text(f.IntRefNum);
    out.singleText(f.Cost);
    out.singleText(f.Conc);
    out.singleText(f.Forage);
    out.booleanText(f.Pasture);
    out.booleanText(f.HomeGrown);
    // Only the first CompositionLinesOf(lineCount) table entries are written, in table order.
    for (int k = 0; k < CompositionLinesOf(lineCount); ++k)
        out.singleText(f.*kCompositionLines[static_cast<std::size_t>(k)]);
}

FeedPtr ReadFeedRecord(LineReader& in, int lineCount)
{
    auto f = std::make_shared<FeedClass>();
    f->FeedName = in.readLine();
    f->ReadOnly = in.readBoolean();
    f->MixFeed = in.readBoolean();
    f->MixName = in.readLine();
    f->MixPercent = in.readSingle();
    f->MixAFPercent = in.readSingle();
    f->Category = in.readLine();
    f->IntRefNum = in.readLine();
    f->Cost = in.readSingle();
    f->Conc = in.readSingle();
    f->Forage = in.readSingle();
    f->Pasture = in.readBoolean();
    f->HomeGrown = in.readBoolean();
    // Composition values that are not read keep their default of 0.
    for (int k = 0; k < CompositionLinesOf(lineCount); ++k)
        (*f).*kCompositionLines[static_cast<std::size_t>(k)] = in.readSingle();
    return f;
}

void CopyMixFeedRecordFields(const FeedClass& source, FeedClass& target)
{
    // Every field except FeedName is copied, so the target keeps its own name. Composition values
    // are copied only as far as a record of kMixFeedRecordLines lines reaches, and the target's
    // other values stay as they were.
    target.ReadOnly = source.ReadOnly;
    target.MixFeed = source.MixFeed;
    target.MixName = source.MixName;
    target.MixPercent = source.MixPercent;
    target.MixAFPercent = source.MixAFPercent;
    target.Category = source.Category;
    target.IntRefNum = source.IntRefNum;
    target.Cost = source.Cost;
    target.Conc = source.Conc;
    target.Forage = source.Forage;
    target.Pasture = source.Pasture;
    target.HomeGrown = source.HomeGrown;
    for (int k = 0; k < CompositionLinesOf(kMixFeedRecordLines); ++k) {
        // Each table entry is a pointer to a float member and is applied to both records.
        float F::*field = kCompositionLines[static_cast<std::size_t>(k)];
        target.*field = source.*field;
    }
}

} // namespace zorv
