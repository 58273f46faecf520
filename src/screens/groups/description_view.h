// The Description tab without its widgets: what the animals of a group are
// (type, sex, age, weights, breed type, pregnancy and calving), shown for the
// group's animal type, and the store of what the user changed.
//
// The tab fits itself to the animal type: the sex and breed-type lists, the
// age limit, and which pregnancy and calving fields are shown and enabled.
// Showing a group corrects what does not fit its type (a cow's sex, a dairy
// cow's beef breed type, an age above the limit, a heifer's calving data) in
// the group itself. The weights show on the shrunk (SBW) or the full basis
// (FBW = SBW / 0.96), a choice of the screen that no group keeps.
#pragma once

#include "core/animal_group.h"
#include "core/dialogs.h"
#include "screens/groups/input_texts_view.h"

#include <string>
#include <string_view>

namespace zorv {

enum class WeightBasis { Shrunk, Full };

struct DescriptionView {
    ListView sex;
    ListView breedType;
    float ageMaximum = 150;
    std::string age;
    std::string bodyWeight;
    std::string matureWeight;
    // "Mature", or "Expected at " and the grade for growing cattle (a
    // caption two lines high).
    std::string matureCaption;
    bool matureCaptionTall = false;
    std::string daysPregnant;
    std::string daysSinceCalving;
    std::string lactationNumber;
    std::string calvingInterval;
    std::string expectedCBW;
    std::string ageAtFirstCalving;
    // The six pregnancy and calving fields (kPregnancyBoxes) are shown (all
    // but growing cattle); days since calving, lactation number and calving
    // interval are each enabled or not.
    bool pregnancyShown = true;
    bool daysSinceCalvingEnabled = true;
    bool lactationNumberEnabled = true;
    bool calvingIntervalEnabled = true;
};

// The boxes of the six pregnancy and calving fields, shown or hidden
// together.
inline constexpr const char* kPregnancyBoxes[] = {"txtDaysPregnant",    "txtDaysSinceCalving",
                                                  "txtLactationNumber", "txtCalvingInterval",
                                                  "txtExpectedCBW",     "txtAgeAtFirstCalving"};

// Corrects the group for its animal type and returns what the tab shows.
DescriptionView FillDescription(AnimalGroupClass& group, const InputDisplay& display, WeightBasis basis);

// The weight boxes' texts for a stored shrunk weight on a basis.
std::string BodyWeightText(float sbw, const InputDisplay& display, WeightBasis basis);
std::string MatureWeightText(float mw, const InputDisplay& display, WeightBasis basis);
// A weight the user typed, switched to the other basis: the number at the
// start of the text divided by 0.96 (to the full basis) or times 0.96, as a
// whole number with the box's units. None when the text holds no number.
std::optional<std::string> SwitchedWeightText(std::string_view text, std::string_view boxName,
                                              const InputDisplay& display, WeightBasis to);

// What the user changed on the tab, in the units shown.
struct DescriptionEntries {
    ListEntry sex;
    ListEntry breedType;
    BoxEntry age;
    BoxEntry bodyWeight;
    BoxEntry matureWeight;
    BoxEntry daysPregnant;
    BoxEntry daysSinceCalving;
    BoxEntry lactationNumber;
    BoxEntry calvingInterval;
    BoxEntry expectedCBW;
    BoxEntry ageAtFirstCalving;
};

// Stores the entries into the group: weights as shrunk weights (FBW follows
// from SBW), days as whole numbers; bulls, steers and growing cattle keep 0
// in their six pregnancy and calving fields whatever the tab holds.
void StoreDescription(AnimalGroupClass& group, const DescriptionEntries& entries, bool metric, WeightBasis basis);

// The question before a new animal type replaces the group's inputs.
inline constexpr const char* kReplaceSettingsTitle = "Replace Current Settings?";
inline constexpr const char* kReplaceSettingsText =
    "Selecting a new Animal Type will replace your current settings with defaults based on the type you "
    "select.\rDo you wish to continue?";
// The question as asked: OK or Cancel, OK first.
MessageRequest ReplaceSettingsQuestion();

// The group takes the inputs of the new type; its name, ration, intake
// settings, optimizer bounds and results stay.
void ApplyAnimalType(AnimalGroupClass& group, const std::string& animalType);

} // namespace zorv
