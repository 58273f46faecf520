/*
 * Builds the program's default data: a default feed with a fixed grain-type forage composition, a
 * default lactating dairy cow group, and a whole default simulation holding one of each.
 * CreateDefaultSimulation resets the settings and collections, adds the group while the feeds
 * collection is still empty, and then adds the feed through AddDefaultFeed, which also puts a zero
 * quantity of it into each group's ration. CopyAnimalGroup makes a prefixed copy of a group whose
 * ration is rebuilt to match a given feeds collection.
 */
#include "core/default_simulation.h"

#include "core/created_feed.h"
#include "core/data_file_names.h"

namespace zorv {

// The composition is written out field by field; only the intestinal digestibilities and the
// bioavailabilities (all 1) come from the shared helpers.
FeedPtr DefaultFeed()
{
    auto f = std::make_shared<FeedClass>();
    f->FeedName = kDefaultFeedName;
    f->Category = "Grain Type Forage";
    f->IntRefNum = "3-28-250";
    f->Forage = 100;
    f->DM = 33;
    f->NDF = 45;
    f->Lignin = 8;
    f->CP = 9.2f;
    f->TDN = 67;
    f->DIP = 78;
    f->UIP1X = 20;
    f->UIP3X = 22;
    f->Starch = 80;
    f->Fat = 3.1f;
    f->Ash = 4;
    f->eNDF = 81;
    f->MEng = 2.6f;
    f->NEm = 1.56f;
    f->NEg = 0.97f;
    f->SolP = 53;
    f->NPN = 100;
    f->NDFIP = 16;
    f->ADFIP = 7;
    f->CHO_A = 10;
    f->CHO_B1 = 35;
    f->CHO_B2 = 6;
    f->Protein_A = 1000000;
    f->Protein_B1 = 300;
    f->Protein_B2 = 15;
    f->Protein_B3 = 0.25f;
    SetStandardIntestinalDigestibilities(*f);
    f->Met = 0.8f;
    f->Lys = 2.13f;
    f->Arg = 1.87f;
    f->Thr = 2.13f;
    f->Leu = 6.4f;
    f->Ile = 2.4f;
    f->Valine = 3.2f;
    f->His = 1.07f;
    f->Phe = 2.94f;
    f->Trp = 0.11f;
    f->Ca = 0.31f;
    f->P = 0.27f;
    f->Mg = 0.22f;
    f->Cl = 0.18f;
    f->K = 1.22f;
    f->Na = 0.03f;
    f->s = 0.12f;
    f->Co = 0.1f;
    f->Cu = 9.2f;
    f->Fe = 180;
    f->Mn = 41.1f;
    f->Zn = 21.2f;
    f->VitA = 58.1f;
    SetBioavailabilities(*f, 1);
    return f;
}

void AddDefaultFeed(Simulation& sim)
{
    FeedPtr feed = DefaultFeed();
    // A feed already holding the default name is kept as it is, not replaced; either way it
    // becomes the current feed.
    if (!sim.FeedsCollection.contains(feed->FeedName))
        sim.FeedsCollection.add(feed->FeedName, feed);
    // Groups that already list the feed keep their quantity; the others get 0, so each group's
    // ration then has an entry for this feed.
    for (const AnimalGroupPtr& group : sim.AnimalGroupsCollection) {
        if (!group->QtyFed.contains(feed->FeedName))
            group->QtyFed.add(feed->FeedName, 0.0f);
    }
    sim.CurrentFeedName = feed->FeedName;
}

AnimalGroupPtr DefaultAnimalGroup(const FeedCollection& feeds)
{
    auto g = std::make_shared<AnimalGroupClass>();
    g->Name = kDefaultAnimalGroupName;
    g->DaysToFeed = 365;
    g->BreedType = "Dairy";
    g->AnimalType = "Lactating Dairy Cow";
    g->Sex = "Cow";
    g->BreedingSystem = "Straightbred";
    // Full body weight is shrunk body weight over 0.96: 635 / 0.96 is about 661.46, computed in
    // double and then narrowed to float.
    g->FBW = static_cast<float>(635.0 / 0.96);
    g->SBW = 635;
    g->Age = 65;
    g->CS9 = 5.8f;
    g->CS5 = 3.4f;
    g->LactationNumber = 4;
    g->NumberInGroup = 1;
    g->CalvingInterval = 24;
    g->DaysPregnant = 122;
    g->DaysSinceCalving = 222;
    g->CBW = 43;
    g->AgeAtFirstCalving = 22;
    g->DamBreed = "Holstein";
    g->SireBreed = "Holstein";
    g->GranddamBreed = "Holstein";
    g->GrandsireBreed = "Holstein";
    g->MW = 658;
    g->RelativeMilkProduction = 5;
    g->MilkProduction = 31;
    g->RollingHerdAverage = 10000;
    g->MilkFat = 3.7f;
    g->MilkProtein = 3;
    g->MilkPrice = 1.15f;
    g->Breed = "Holstein";
    g->Additive = "None";
    g->HairDepth = 0.3f;
    g->Hide = "Thin";
    g->HairCoat = "No Mud";
    g->HeatStress = "None";
    g->NightCooling = "Night Cooling";
    g->HoursOfSunlight = 5;
    g->WindSpeed = 1;
    g->PrevTemp = 20;
    g->PrevRH = 30;
    g->Temp = 20;
    g->RH = 30;
    g->Activity = "Intensive Grazing";
    g->TimeStanding = 5;
    g->BodyPositionChanges = 10;
    g->FlatDistanceWalked = 500;
    g->SlopedDistanceWalked = 5;
    // One zero entry per feed of the given collection, in its order; an empty collection, as
    // CreateDefaultSimulation passes, leaves the ration empty.
    for (const auto& entry : feeds.entries())
        g->QtyFed.add(entry.key, 0.0f);
    g->IntakeScalar = 1;
    g->Low_ME = 1;
    g->Up_ME = 1.1f;
    g->Low_MP = 1;
    g->Up_MP = 1.1f;
    g->Low_eNDF = 1;
    g->Up_eNDF = 10;
    g->Low_NDF = 1;
    g->Up_NDF = 10;
    g->Low_Ca = 1;
    g->Up_Ca = 1;
    g->Low_P = 1;
    g->Up_P = 1.1f;
    g->Low_RNR = 0.8f;
    g->Up_RNR = 1.1f;
    g->Low_RPR = 1;
    g->Up_RPR = 10;
    g->Low_DMI = 1;
    g->Up_DMI = 1;
    g->Low_MET = 1;
    g->Up_MET = 1.1f;
    g->Low_LYS = 1;
    g->Up_LYS = 1.1f;
    return g;
}

void CreateDefaultSimulation(Simulation& sim, MainWindowServices& window)
{
    Trapped("General", "CreateDefaultSimulation", [&] {
        sim.SimulationName = "Default Simulation";
        sim.Metric = true;
        sim.DryMatterBasis = true;
        sim.CalorieUnits = true;
        sim.LevelOne = false;
        sim.SimulationComments.clear();
        sim.ShowToolbarText = true;
        sim.RunCompOnChange = true;
        sim.ShowIterativeOptimizer = false;
        sim.ShowAdvancedOptions = true;
        sim.NegRumBalAdj = true;
        sim.PrtB3Adjust = false;
        sim.AdjustPeptideDeg = true;
        sim.IonoForAll = false;
        sim.ShowReportOptions = false;
        sim.CopyLPMatrix = false;
        sim.UseBeefNRC = false;
        sim.UseTraxler = false;
        sim.YG_FC = 0.4f;
        sim.YG_NFC = 0.4f;
        // Both collections are cleared before the group is built, so its ration starts empty and
        // AddDefaultFeed then gives it the default feed at 0.
        sim.AnimalGroupsCollection.clear();
        sim.FeedsCollection.clear();
        AnimalGroupPtr group = DefaultAnimalGroup(sim.FeedsCollection);
        sim.AnimalGroupsCollection.add(group->Name, group);
        sim.CurrentGroupName = group->Name;
        AddDefaultFeed(sim);
        sim.MixesCollection.clear();
        sim.ShowTree = true;
        // The main window is started only when it is not visible; a window already showing is left
        // as it is.
        if (!window.IsVisible())
            window.StartUp();
        // The simulation's name ends as the default file name, replacing the "Default Simulation"
        // set at the top.
        sim.SimulationFileName = kDefaultSimulationFileName;
        sim.SimulationName = sim.SimulationFileName;
    });
}

// The source group is only read; the new group is returned and is not added to any collection
// here.
AnimalGroupPtr CopyAnimalGroup(const AnimalGroupClass& s, const FeedCollection& feeds, Dialogs& dialogs)
{
    auto c = std::make_shared<AnimalGroupClass>();
    // The copy's name is the prefix followed by the source's name; it is not made unique here.
    c->Name = kCopyOfPrefix + s.Name;
    c->NumberInGroup = s.NumberInGroup;
    c->DaysToFeed = s.DaysToFeed;
    c->AnimalType = s.AnimalType;
    c->Age = s.Age;
    c->SBW = s.SBW;
    // FBW is recomputed from SBW rather than copied: an SBW of 600 gives 600 / 0.96 = 625.
    c->FBW = static_cast<float>(static_cast<double>(s.SBW) / 0.96);
    c->Sex = s.Sex;
    c->BreedType = s.BreedType;
    c->Breed = s.Breed;
    c->BreedingSystem = s.BreedingSystem;
    c->DaysPregnant = s.DaysPregnant;
    c->DaysSinceCalving = s.DaysSinceCalving;
    c->LactationNumber = s.LactationNumber;
    c->CalvingInterval = s.CalvingInterval;
    c->CBW = s.CBW;
    c->AgeAtFirstCalving = s.AgeAtFirstCalving;
    c->Grade = s.Grade;
    c->MW = s.MW;
    c->RelativeMilkProduction = s.RelativeMilkProduction;
    c->MilkProduction = s.MilkProduction;
    c->MilkFat = s.MilkFat;
    c->MilkProtein = s.MilkProtein;
    c->MilkPrice = s.MilkPrice;
    c->RollingHerdAverage = s.RollingHerdAverage;
    c->CS9 = s.CS9;
    c->CS5 = s.CS5;
    c->DamBreed = s.DamBreed;
    c->SireBreed = s.SireBreed;
    c->GranddamBreed = s.GranddamBreed;
    c->GrandsireBreed = s.GrandsireBreed;
    c->Additive = s.Additive;
    c->AddedFat = s.AddedFat;
    c->HairDepth = s.HairDepth;
    c->Hide = s.Hide;
    c->HairCoat = s.HairCoat;
    c->MudDepth = s.MudDepth;
    c->HeatStress = s.HeatStress;
    c->MinNightTemp = s.MinNightTemp;
    c->NightCooling = s.NightCooling;
    c->HoursOfSunlight = s.HoursOfSunlight;
    c->StormExposure = s.StormExposure;
    c->WindSpeed = s.WindSpeed;
    c->PrevTemp = s.PrevTemp;
    c->PrevRH = s.PrevRH;
    c->Temp = s.Temp;
    c->RH = s.RH;
    c->Activity = s.Activity;
    c->TimeStanding = s.TimeStanding;
    c->BodyPositionChanges = s.BodyPositionChanges;
    c->FlatDistanceWalked = s.FlatDistanceWalked;
    c->SlopedDistanceWalked = s.SlopedDistanceWalked;
    // The ration follows the order of the feeds collection. A quantity the
    // source lacks becomes 0, so the copy's ration stays whole, and the user
    // is asked to check the copy.
    bool missingQuantity = false;
    // Only the collection's keys are visited, so source quantities for feeds outside it are
    // dropped. Example: feeds A and B with a source ration {B: 5, C: 2} give A 0 and B 5, and the
    // missing A raises the warning.
    for (const auto& entry : feeds.entries()) {
        const float* qty = s.QtyFed.find(entry.key);
        missingQuantity = missingQuantity || qty == nullptr;
        c->QtyFed.add(entry.key, qty ? *qty : 0.0f);
    }
    c->IntakeScalar = s.IntakeScalar;
    c->Low_ME = s.Low_ME;
    c->Up_ME = s.Up_ME;
    c->Low_MP = s.Low_MP;
    c->Up_MP = s.Up_MP;
    c->Low_eNDF = s.Low_eNDF;
    c->Up_eNDF = s.Up_eNDF;
    c->Low_NDF = s.Low_NDF;
    c->Up_NDF = s.Up_NDF;
    c->Low_Ca = s.Low_Ca;
    c->Up_Ca = s.Up_Ca;
    c->Low_P = s.Low_P;
    c->Up_P = s.Up_P;
    c->Low_RNR = s.Low_RNR;
    c->Up_RNR = s.Up_RNR;
    c->Low_RPR = s.Low_RPR;
    c->Up_RPR = s.Up_RPR;
    c->Low_DMI = s.Low_DMI;
    c->Up_DMI = s.Up_DMI;
    c->Low_MET = s.Low_MET;
    c->Up_MET = s.Up_MET;
    c->Low_LYS = s.Low_LYS;
    c->Up_LYS = s.Up_LYS;
    // One warning is shown after the whole copy, however many quantities were missing, and the
    // copy is still returned.
    if (missingQuantity)
        dialogs.inform(kCopyErrorText, kCopyErrorTitle, MessageIcon::Critical);
    return c;
}

} // namespace zorv
