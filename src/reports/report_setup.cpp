/*
 * Prepares a report document and its header and footer. SetUpDoc fixes the layout and fills every
 * header and footer slot with a placeholder before starting the document. SetUpHeadandFoot later
 * replaces those slots for a group or the whole herd, turning each chosen item into a part through
 * HeaderItemPart. BeginRendering records the starting orientation that the section helpers compare
 * against.
 */
#include "reports/report_setup.h"

#include "core/program_error.h"
#include "core/program_info.h"
#include "core/shown_number.h"

namespace zorv {

void BeginRendering(ReportContext& report)
{
    // Stored as 0 or 1 so section helpers can test for portrait and landscape. Clearing the flag
    // stops an earlier report's hand-over from carrying into this one.
    report.state.SavedOrientation = static_cast<std::int16_t>(report.doc.orientation());
    report.state.RestoreOrientation = false;
}

std::string DisclaimerLine()
{
    return std::string("*** The ") + kProgramTitle + " v. " + std::to_string(kVersionMajor) + "." +
           std::to_string(kVersionMinor) + "." + std::to_string(kVersionRevision) +
           " was used in this evaluation ***";
}

void SetUpDoc(ReportContext& report)
{
    Trapped(kReportsModule, "SetUpDoc", [&] {
        const Simulation& sim = report.sim;
        ReportDocument& doc = report.doc;
        // Mcal values get two decimals, MJ values one.
        report.state.EnergyFormat = sim.CalorieUnits ? "0.00" : "0.0";
        doc.setDocName(kReportDocName);
        doc.setFontName(sim.BodyFont);
        doc.setFontSize(sim.BodyFontSize);
        // At 1440 twips to the inch, 720 twips is half an inch on every side, and the 360-twip
        // header and footer distances are a quarter inch.
        doc.setMarginLeft(720);
        doc.setMarginRight(720);
        doc.setMarginTop(720);
        doc.setMarginBottom(720);
        doc.setHeaderDistance(360);
        doc.setFooterDistance(360);
        // All six slots hold the same placeholder text until SetUpHeadandFoot sets the real items.
        const HeaderPart placeholder = HeaderPart::text(kHeaderPlaceholder);
        doc.setHeader(HeaderLine{placeholder, placeholder, placeholder});
        doc.setFooter(HeaderLine{placeholder, placeholder, placeholder});
        doc.setHeaderFont(sim.HeaderFont, sim.HeaderFontSize);
        // Number cells read like FormatValue's text, the option's swap included.
        doc.setNumberDecimalSeparator(ShownNumberSeparators(sim.numberStyle()).decimalSeparator);
        doc.startDoc();
    });
}

HeaderPart HeaderItemPart(const ReportContext& report, std::string_view item, bool footer,
                          const AnimalGroupClass& group, bool wholeHerd, const std::tm& now)
{
    const DateTimeForms& forms = report.dates;
    // Items are matched by exact text in this order. An unrecognised item, and Disclaimer in a
    // header slot, is printed as its own text.
    if (item == kItemGroupName)
        return HeaderPart::text(wholeHerd ? std::string(kWholeHerdHeader) : kGroupNameLabel + group.Name);
    if (item == kItemPageNumber)
        return HeaderPart::withPageNumber("Page ");
    if (item == kItemSimulationName)
        return HeaderPart::text(report.sim.SimulationName);
    if (item == kItemGeneralDate)
        return HeaderPart::text(forms.shortDate(now) + " " + forms.longTime(now));
    if (item == kItemLongDate)
        return HeaderPart::text(forms.longDate(now));
    if (item == kItemMediumDate)
        return HeaderPart::text(MediumDate(forms, now));
    if (item == kItemShortDate)
        return HeaderPart::text(forms.shortDate(now));
    if (item == kItemLongTime)
        return HeaderPart::text(forms.longTime(now));
    if (item == kItemShortTime)
        return HeaderPart::text(ShortTime(forms, now));
    if (item == kItem24HrTime)
        return HeaderPart::text(Time24(forms, now));
    if (footer && item == kItemDisclaimer)
        return HeaderPart::text(DisclaimerLine());
    return HeaderPart::text(std::string(item));
}

void SetUpHeadandFoot(ReportContext& report, const AnimalGroupClass& group, bool wholeHerd)
{
    Trapped(kReportsModule, "SetUpHeadandFoot", [&] {
        // One reading of the clock serves every slot, so all date and time items show the same
        // moment.
        const std::tm now = report.dates.now();
        const auto& h = report.sim.HeaderItems;
        const auto& f = report.sim.FooterItems;
        auto part = [&](const std::string& item, bool footer) {
            return HeaderItemPart(report, item, footer, group, wholeHerd, now);
        };
        // Slots 1 to 3 of each list are read and slot 0 is not, so both lists need an entry at
        // index 3.
        report.doc.setHeader(HeaderLine{part(h[1], false), part(h[2], false), part(h[3], false)});
        report.doc.setFooter(HeaderLine{part(f[1], true), part(f[2], true), part(f[3], true)});
    });
}

} // namespace zorv
