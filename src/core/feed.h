// One feedstuff of the simulation: identity, price and composition.
// Units are those held everywhere in the program: % of DM unless noted,
// degradation rates in % per hour, minerals in % of DM or mg per kg DM,
// vitamins A and D in 1000 IU per kg DM, vitamin E in IU per kg DM,
// bioavailabilities as fractions 0 to 1, cost in $ per metric ton as fed.
#pragma once

#include "core/keyed_collection.h"

#include <memory>
#include <string>

namespace zorv {

struct FeedClass {
    std::string FeedName;
    bool MixFeed = false;
    std::string MixName;
    float MixPercent = 0;   // share of its mix, dry-matter basis, fraction
    float MixAFPercent = 0; // share of its mix, as fed, fraction
    bool ReadOnly = false;
    std::string Category;
    std::string IntRefNum; // international feed number
    float Cost = 0;        // $ per metric ton as fed
    float Conc = 0;
    float Forage = 0;
    bool Pasture = false;
    bool HomeGrown = false;
    float DM = 0; // % as fed
    float NDF = 0;
    float Lignin = 0; // % of NDF
    float CP = 0;
    float TDN = 0; // memory only
    float DIP = 0; // memory only
    float UIP1X = 0; // % of CP
    float UIP3X = 0; // % of CP
    float Starch = 0; // % of NSC
    float Fat = 0;
    float Ash = 0;
    float eNDF = 0; // % of NDF
    float MEng = 0; // memory only
    float NEm = 0;  // memory only
    float NEg = 0;  // memory only
    float SolP = 0;  // % of CP
    float NPN = 0;   // % of soluble protein
    float NDFIP = 0; // % of CP
    float ADFIP = 0; // % of CP
    float CHO_A = 0; // degradation rates, % per hour
    float CHO_B1 = 0;
    float CHO_B2 = 0;
    float CHO_C = 0; // memory only
    float Protein_A = 0;
    float Protein_B1 = 0;
    float Protein_B2 = 0;
    float Protein_B3 = 0;
    float Protein_C = 0; // memory only
    float ID_CHO_A = 0; // intestinal digestibilities, %
    float ID_CHO_B1 = 0;
    float ID_CHO_B2 = 0;
    float ID_CHO_C = 0; // memory only
    float ID_Protein_A = 0;
    float ID_Protein_B1 = 0;
    float ID_Protein_B2 = 0;
    float ID_Protein_B3 = 0;
    float ID_Protein_C = 0; // memory only
    float ID_Fat = 0;
    float ID_Ash = 0;
    float Met = 0; // amino acids, % of UIP
    float Lys = 0;
    float Arg = 0;
    float Thr = 0;
    float Leu = 0;
    float Ile = 0;
    float Valine = 0;
    float His = 0;
    float Phe = 0;
    float Trp = 0;
    float Ca = 0; // macro minerals, % of DM
    float CaBio = 0;
    float P = 0;
    float PBio = 0;
    float Mg = 0;
    float MgBio = 0;
    float Cl = 0;
    float ClBio = 0;
    float K = 0;
    float KBio = 0;
    float Na = 0;
    float NaBio = 0;
    float s = 0; // sulphur
    float SBio = 0;
    float Co = 0; // trace minerals, mg per kg DM
    float CoBio = 0;
    float Cu = 0;
    float CuBio = 0;
    float i = 0; // iodine
    float IBio = 0;
    float Fe = 0;
    float FeBio = 0;
    float Mn = 0;
    float MnBio = 0;
    float Se = 0;
    float SeBio = 0;
    float Zn = 0;
    float ZnBio = 0;
    float VitA = 0; // 1000 IU per kg DM
    float VitABio = 0;
    float VitD = 0; // 1000 IU per kg DM
    float VitDBio = 0;
    float VitE = 0; // IU per kg DM
    float VitEBio = 0;
    float Starch_DM = 0; // % of DM
    float Sugar = 0;
    float Lactic = 0;
    float Acetic = 0;
    float Propionic = 0;
    float Butyric = 0;
    float IsoButyric = 0;
    float pH = 0;         // not used
    float AmmoniaCPE = 0; // not used
};

using FeedPtr = std::shared_ptr<FeedClass>;

// The simulation's feeds by FeedName; mix feeds stand after the plain feeds.
// A mix feed's record is shared with its mix's MixFeeds.
using FeedCollection = KeyedCollection<FeedPtr>;

} // namespace zorv
