/*
 * Decides what an edit of the feed-components grid does without changing the feed. The row's kind
 * from feed_components_view chooses the check. List rows must match an item, text rows must fit
 * the data files, and number rows must read as a number within the range chosen by their label.
 * Separate functions give the text left in a cell, strip and restore a mix feed's suffix, and run
 * the name checks. CheckFeedName applies its refusals in a fixed order, and the first one that
 * fails decides the outcome.
 */
#include "screens/feeds/feed_component_edits_view.h"

#include "core/data_file_limits.h"
#include "core/feed_categories.h"
#include "core/mix.h"
#include "core/number_format.h"
#include "core/text_encoding.h"
#include "core/text_trim.h"
#include "core/utf8.h"
#include "screens/feeds/feed_components_view.h"
#include "screens/feeds/feeds_texts_view.h"

#include <array>

namespace zorv {
namespace {

constexpr const char* kTrueFalseList = "True|False";

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

std::string CategoryList()
{
    std::string list;
    // Joins with "|" and puts no bar before the first item: "A", "B" give "A|B".
    for (const char* category : kLibraryCategories)
        list += (list.empty() ? "" : "|") + std::string(category);
    return list;
}

// Compares whole pieces between bars. For "True|False", "True" matches but "Fals" does not. An
// empty item matches an empty list, since that list is one empty piece.
bool InList(const std::string& item, const std::string& list)
{
    std::string_view rest = list;
    for (;;) {
        const auto bar = rest.find('|');
        // With no bar left, substr(0, npos) takes the rest, so the last item is compared too.
        if (rest.substr(0, bar) == item)
            return true;
        if (bar == std::string_view::npos)
            return false;
        rest.remove_prefix(bar + 1);
    }
}

MessageRequest Refusal(const char* text, const char* title, MessageIcon icon)
{
    return {text, title, icon, MessageButtons::OK, 1};
}

NameCheck Refused(const char* text, const char* title, MessageIcon icon)
{
    return {NameCheck::Outcome::Refused, Refusal(text, title, icon), {}};
}

} // namespace

std::string ComponentEditList(int row)
{
    // Only category and flag rows offer a list.
    switch (FeedComponentKind(row)) {
    case ComponentKind::Category:
        return CategoryList();
    case ComponentKind::Flag:
        return kTrueFalseList;
    default:
        return {};
    }
}

PermittedRange ComponentRange(std::string_view label)
{
    return FeedComponentRange(label).value_or(PermittedRange{});
}

ComponentEdit CheckComponentEdit(int row, bool metric, const std::string& typed, const NumberStyle& style)
{
    ComponentEdit edit;
    switch (FeedComponentKind(row)) {
    case ComponentKind::Name:
        // The name row is never accepted here; names go through CheckFeedName.
        return edit;
    case ComponentKind::Category:
    case ComponentKind::Flag:
        // The typed text must equal an item exactly, letter case included.
        edit.accepted = InList(typed, ComponentEditList(row));
        return edit;
    case ComponentKind::Text:
        // The encoding is checked first and the length second. The edit is accepted exactly when
        // neither gives a refusal.
        if (!FitsWindows1252(typed))
            edit.message = Refusal(kTextDoesNotFitMessage, kTextDoesNotFitTitle, MessageIcon::Information);
        else
            edit.message = TextTooLongRefusal(typed, FeedComponentLabel(row, metric), kFeedsScreenTitle);
        edit.accepted = !edit.message;
        return edit;
    case ComponentKind::Number:
    case ComponentKind::Cost:
    case ComponentKind::Vitamin:
        break;
    }
    // A text that reads as no number is refused without a message.
    const auto number = ReadComponentNumber(typed, style);
    if (!number)
        return edit;
    const float value = static_cast<float>(*number);
    const std::string label = FeedComponentLabel(row, metric);
    const PermittedRange range = ComponentRange(label);
    // Written as a negation so that NaN, for which every comparison is false, is refused too.
    if (!(value >= range.minimum && value <= range.maximum))
        return edit;
    edit.accepted = true;
    // The concentrate and forage shares of a feed make 100 %.
    if (Contains(label, "Concentrate"))
        edit.complementRow = row + 1;
    else if (Contains(label, "Forage"))
        edit.complementRow = row - 1;
    if (edit.complementRow >= 0)
        edit.complementText = FormatValue(100.0 - static_cast<double>(value), "0.00", style);
    return edit;
}

std::string ComponentTextAfterEdit(int row, const std::string& text, const NumberStyle& style)
{
    // Rows that are not number rows, and texts that read as no number, keep what was typed.
    if (!IsNumberRow(row) || !ReadComponentNumber(text, style))
        return text;
    // A readable number is rewritten with two decimals: "5" becomes "5.00" under a decimal point.
    return FormatValue(std::string_view(text), "0.00", style);
}

std::string NameForEditing(const FeedClass& feed, const std::string& cellText)
{
    const std::string_view suffix = kMixFeedSuffix;
    // Only a mix feed loses the suffix, and only when its cell text ends with it.
    if (feed.MixFeed && cellText.ends_with(suffix))
        return cellText.substr(0, cellText.size() - suffix.size());
    return cellText;
}

bool MayRename(const std::string& cellText)
{
    // A name holding the Min/Vit descriptor cannot be edited.
    return !Contains(cellText, kMinVitDescriptor);
}

NameCheck CheckFeedName(const FeedCollection& feeds, const FeedClass& feed, const std::string& previousText,
                        const std::string& typed, const RegionalSettings& regional)
{
    // The order matters: blank, then numeric, then descriptor, then encoding. Next comes the
    // unchanged test, then taken, then too long.
    if (TrimBlanks(typed).empty())
        return Refused(kEmptyFeedNameText, kEmptyFeedNameTitle, MessageIcon::Information);
    // A name that reads as a number under the regional settings, such as "12", is refused.
    if (ParseNumber(typed, regional))
        return Refused(kNumericFeedNameText, kNumericFeedNameTitle, MessageIcon::Information);
    if (Contains(typed, kMinVitDescriptor))
        return Refused(kMinVitNameText, kInvalidFeedNameTitle, MessageIcon::Information);
    if (!FitsWindows1252(typed))
        return Refused(kTextDoesNotFitMessage, kTextDoesNotFitTitle, MessageIcon::Information);

    // A mix feed gets its suffix added unless the user typed it.
    const std::string newName =
        feed.MixFeed && !typed.ends_with(kMixFeedSuffix) ? typed + kMixFeedSuffix : typed;
    // The name as it stands (a mix feed typed with its ending included).
    if (typed == previousText || newName == feed.FeedName)
        return {NameCheck::Outcome::Unchanged, std::nullopt, {}};
    // indexOf gives 0 when no feed has the name. A nonzero position equal to the feed's own is the
    // same feed under other letter case, so it counts as a rename.
    const int taken = feeds.indexOf(newName);
    if (taken != 0 && taken != feeds.indexOf(feed.FeedName))
        return Refused(kDuplicateFeedNameText, kDuplicateFeedNameTitle, MessageIcon::Critical);
    // The typed text is counted in characters, not bytes, so a mix feed's added suffix does not
    // count toward the limit.
    if (CountCharacters(typed) > static_cast<std::size_t>(kMaxFeedNameLength))
        return Refused(kFeedNameTooLongText, kFeedNameTooLongTitle, MessageIcon::Critical);
    // For a mix feed, newName carries the suffix.
    return {NameCheck::Outcome::Renamed, std::nullopt, newName};
}

} // namespace zorv
