// The Production tab without its widgets: the grading target of growing
// cattle, milk (or a beef cow's relative milk production), herd average, fat,
// protein on the true or the crude basis, price, the condition score on the
// dairy (1-5) or the beef (1-9) scale, the breeding system and its breeds;
// shown for the group's animal type, and the store of what the user changed.
//
// Showing a group corrects it in four cases, in the group itself: a relative
// milk production outside 1 to 9 becomes 5, a replacement heifer has no milk,
// an empty cross breed takes the group's breed, and a growing group graded
// "Replacement Heifer" is graded at 28 % body fat.
#pragma once

#include "core/animal_group.h"
#include "core/animal_group_lists.h"
#include "core/dialogs.h"
#include "screens/groups/input_texts_view.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zorv {

// The grade a store writes when the grading list is not shown; the list and
// the grades are kGradeEntries and kGrades (core/animal_group_lists.h).
inline constexpr const char* kNoGrade = "N/A";
// The entry of a grade, stored short ("27% Body Fat") or as the entry's own
// text; none for any other text.
std::optional<int> GradeIndex(std::string_view grade);

enum class ScoreScale { Dairy, Beef }; // 1 to 5, 1 to 9
enum class ProteinBasis { True, Crude };

// Crude protein × 0.93 = true protein.
inline constexpr double kTruePerCrudeProtein = 0.93;

// One of the three breed lists: its caption and the breed it shows. The
// row of the first list stays on the tab, enabled, under any breeding
// system; a row that only stays keeps its caption and breed.
struct BreedListView {
    bool shown = false;
    bool rowShown = false;
    std::string caption;
    std::string breed;
};
struct BreedListsView {
    // False for a breeding system none of the three: the lists stay as
    // they were.
    bool known = false;
    std::array<BreedListView, 3> lists;
};

// The breed lists of a breeding system, an empty cross breed taking the
// group's breed in the group itself.
BreedListsView SetUpBreedLists(AnimalGroupClass& group, std::string_view breedingSystem);

struct ProductionView {
    bool gradeShown = false;
    int gradeIndex = 0;
    BoxView rollingHerdAverage;
    bool milkCaptionShown = true;
    std::string milkCaption; // may hold a line break
    BoxView milkProduction;
    BoxView relativeMilkProduction;
    bool estimateShown = false;
    bool estimateEnabled = false;
    BoxView milkFat;       // its caption goes with it
    BoxView milkProtein;   // its frame goes with it
    BoxView milkPrice;     // its caption goes with it
    ScoreScale scale = ScoreScale::Dairy;
    std::string score;
    std::string breedingSystem;
    BreedListsView breeds;
};

// Corrects the group and returns what the tab shows, milk protein on the
// basis the screen has chosen.
ProductionView FillProduction(AnimalGroupClass& group, const InputDisplay& display, ProteinBasis protein);

// The group's condition score held on a scale: CS5 or CS9.
float ScoreOn(const AnimalGroupClass& group, ScoreScale scale);
// The largest score the box takes on a scale: 5 or 9.
float ScoreMaximum(ScoreScale scale);
// The score box's text for a score held on one scale, shown on another.
std::string ScoreText(float score, ScoreScale held, ScoreScale shown, const NumberStyle& style);
// The largest milk protein the box takes on a basis: the most true protein,
// or as much crude protein as holds that much true protein.
float MilkProteinMaximum(ProteinBasis basis);
// The protein box's text for a stored (true) milk protein on a basis.
std::string MilkProteinText(float milkProtein, ProteinBasis basis, const NumberStyle& style);
// A score or a protein the user typed, converted on screen to the other
// scale or basis; none when the text holds no number.
std::optional<std::string> SwitchedScoreText(std::string_view text, ScoreScale to, const NumberStyle& style);
std::optional<std::string> SwitchedProteinText(std::string_view text, ProteinBasis to, const NumberStyle& style);
// The score on the other scale: (x - 1) / 2 + 1 to the dairy scale, (x - 1)
// × 2 + 1 to the beef scale.
double ConvertScore(double score, ScoreScale to);

// What the user changed on the tab, in the units shown.
struct ProductionEntries {
    BoxEntry milkProduction;
    BoxEntry relativeMilkProduction;
    BoxEntry milkFat;
    BoxEntry milkProtein;
    BoxEntry milkPrice;
    BoxEntry rollingHerdAverage;
    BoxEntry score;
    ListEntry breedingSystem;
    // The breed of each shown list with an entry chosen.
    std::array<ListEntry, 3> breeds;
    bool gradeShown = false;
    std::optional<int> grade; // the entry chosen
};

// Stores the entries: milk for dairy cows only, relative milk for beef cows
// only, protein as true protein, both condition scores from the one shown,
// the breeds by the breeding system, and the grade ("N/A" when the tab
// offers none).
void StoreProduction(AnimalGroupClass& group, const ProductionEntries& entries, bool metric, ScoreScale scale,
                     ProteinBasis protein);

// The milk estimate's message when the herd-average box holds no number.
inline constexpr const char* kNoHerdAverageTitle = "Milk Production Estimate";
inline constexpr const char* kNoHerdAverageText =
    "Enter the Rolling Herd Average first: the estimate starts from it.";
// The message that refuses the estimate when the herd-average box holds no
// number (`herdAverage`); none when it does.
std::optional<MessageRequest> MilkEstimateRefusal(std::optional<double> herdAverage);
// The estimate's text for the milk box: the lactation curve of the group's
// lactation number, days in milk and days pregnant at the herd average
// shown (kg/yr or lb/yr), never below 0.
std::string MilkEstimateText(const AnimalGroupClass& group, double herdAverage, const InputDisplay& display);

} // namespace zorv
