/*
 * Builds the Add Feeds preview as a table of strings. PreviewColumns maps each column to a library
 * field, PreviewFieldText turns a record's field into plain text (cost per short ton when not
 * metric), and PreviewCellText then formats that text with the "0.00" pattern. LibraryPreview
 * joins these: the header row from PreviewHeaders, then one row per record. The column table is a
 * function-local static, built on the first call and shared afterwards.
 */
#include "screens/feeds/library_preview_view.h"

#include "core/number_format.h"
#include "core/number_text.h"
#include "core/program_error.h"
#include "core/unit_factors.h"
#include "platform/feedlib/library_fields.h"
#include "platform/feedlib/record_rules.h"

#include <cmath>
#include <limits>

namespace zorv {
namespace {

// A number as the library's Number fields hold it: a Single, when it fits.
std::string NumberText(double value, const RegionalSettings& regional)
{
    // Numbers within float range are written through SingleText so they read as the stored Single
    // would; NaN, infinities and larger magnitudes fall back to DoubleText, for example 1e40,
    // which is beyond float's largest value.
    if (std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max())
        return SingleText(static_cast<float>(value), regional.decimalSeparator);
    return DoubleText(value, regional.decimalSeparator);
}

std::string ValueText(const feedlib::FieldValue& value, const RegionalSettings& regional)
{
    // Only double values take the number path; every other kind of value goes through ValueAsText.
    if (const auto* number = std::get_if<double>(&value))
        return NumberText(*number, regional);
    return feedlib::ValueAsText(value);
}

} // namespace

const std::array<PreviewColumn, kPreviewColumnCount>& PreviewColumns()
{
    // The order must agree with kPreviewReferenceColumn (2, the "IFN" field) and
    // kPreviewCostColumn (3). The second text of each entry is the field that record.find looks
    // up, which may differ from the header, as "Starch (%NFC)" does from "Starch (%NSC)". The cost
    // entry carries kMetricCostHeader, which PreviewHeaders replaces for English units.
    static const std::array<PreviewColumn, kPreviewColumnCount> columns = {{
        {"Feed Name", "Feed Name"},
        {"Category", "Category"},
        {"Int-Feed-Num", "IFN"},
        {kMetricCostHeader, "Cost ($/Ton)"},
        {"Conc. (%DM)", "Concentrate (%DM)"},
        {"Forage (%DM)", "Forage (%DM)"},
        {"DM (%AF)", "DM (%AF)"},
        {"NDF (%DM)", "NDF (%DM)"},
        {"Lignin (%NDF)", "Lignin (%NDF)"},
        {"CP (%DM)", "CP (%DM)"},
        {"UIP-1X (%CP)", "UIP-1X (%CP)"},
        {"UIP-3X (%CP)", "UIP-3X (%CP)"},
        {"Starch (%NFC)", "Starch (%NSC)"},
        {"Fat (%DM)", "Fat (%DM)"},
        {"Ash (%DM)", "Ash (%DM)"},
        {"pef (%NDF)", "eNDF (%NDF)"},
        {"Sol-P (%CP)", "Sol-P (%CP)"},
        {"NPN (%Sol-P)", "NPN (%Sol-P)"},
        {"NDFIP (%CP)", "NDFIP (%CP)"},
        {"ADFIP (%CP)", "ADFIP (%CP)"},
        {"CHO-A (%/hr)", "CHO-A (%/hr)"},
        {"CHO-B1 (%/hr)", "CHO-B1 (%/hr)"},
        {"CHO-B2 (%/hr)", "CHO-B2 (%/hr)"},
        {"Protein-A (%/hr)", "Protein-A (%/hr)"},
        {"Protein-B1 (%/hr)", "Protein-B1 (%/hr)"},
        {"Protein-B2 (%/hr)", "Protein-B2 (%/hr)"},
        {"Protein-B3 (%/hr)", "Protein-B3 (%/hr)"},
        {"ID-CHO-A (%)", "ID-CHO-A (%)"},
        {"ID-CHO-B1 (%)", "ID-CHO-B1 (%)"},
        {"ID-CHO-B2 (%)", "ID-CHO-B2 (%)"},
        {"ID-Protein-A (%)", "ID-Protein-A (%)"},
        {"ID-Protein-B1 (%)", "ID-Protein-B1 (%)"},
        {"ID-Protein-B2 (%)", "ID-Protein-B2 (%)"},
        {"ID-Protein-B3 (%)", "ID-Protein-B3 (%)"},
        {"ID-Fat (%)", "ID-Fat (%)"},
        {"ID-Ash (%)", "ID-Ash (%)"},
        {"Methionine (%ISIP)", "Methionine (%UIP)"},
        {"Lysine (%ISIP)", "Lysine (%UIP)"},
        {"Arginine (%ISIP)", "Arginine (%UIP)"},
        {"Threonine (%ISIP)", "Threonine (%UIP)"},
        {"Leucine (%ISIP)", "Leucine (%UIP)"},
        {"Isoleucine (%ISIP)", "Isoleucine (%UIP)"},
        {"Valine (%ISIP)", "Valine (%UIP)"},
        {"Histidine (%ISIP)", "Histidine (%UIP)"},
        {"Phenylalanine (%ISIP)", "Phenylalanine (%UIP)"},
        {"Tryptophan (%ISIP)", "Tryptophan (%UIP)"},
        {"Ca (%)", "Ca (%)"},
        {"Ca - Bio (g/g)", "Ca-Bio"},
        {"P (%)", "P (%)"},
        {"P - Bio (g/g)", "P-Bio"},
        {"Mg (%)", "Mg (%)"},
        {"Mg - Bio (g/g)", "Mg-Bio"},
        {"Cl (%)", "Cl (%)"},
        {"Cl - Bio (g/g)", "Cl-Bio"},
        {"K (%)", "K (%)"},
        {"K - Bio (g/g)", "K-Bio"},
        {"Na (%)", "Na (%)"},
        {"Na - Bio (g/g)", "Na-Bio"},
        {"S (%)", "S (%)"},
        {"S - Bio (g/g)", "S-Bio"},
        {"Co (mg/kg)", "Co (mg/kg)"},
        {"Co - Bio (g/g)", "Co-Bio"},
        {"Cu (mg/kg)", "Cu (mg/kg)"},
        {"Cu - Bio (g/g)", "Cu-Bio"},
        {"I (mg/kg)", "I (mg/kg)"},
        {"I - Bio (g/g)", "I-Bio"},
        {"Fe (mg/kg)", "Fe (mg/kg)"},
        {"Fe - Bio (g/g)", "Fe-Bio"},
        {"Mn (mg/kg)", "Mn (mg/kg)"},
        {"Mn - Bio (g/g)", "Mn-Bio"},
        {"Se (mg/kg)", "Se (mg/kg)"},
        {"Se - Bio (g/g)", "Se-Bio"},
        {"Zn (mg/kg)", "Zn (mg/kg)"},
        {"Zn - Bio (g/g)", "Zn-Bio"},
        {"Vit A (1000 IU/kg)", "Vit A (1000 IU/kg)"},
        {"Vit-A - Bio (g/g)", "VitA-Bio"},
        {"Vit D (1000 IU/kg)", "Vit D (1000 IU/kg)"},
        {"Vit-D - Bio (g/g)", "VitD-Bio"},
        {"Vit E (IU/kg)", "Vit E (IU/kg)"},
        {"Vit-E - Bio (g/g)", "VitE-Bio"},
        {"Starch (%DM)", "Starch"},
        {"Sugar (%DM)", "Sugar"},
        {"Lactic (%DM)", "Lactic"},
        {"Acetic (%DM)", "Acetic"},
        {"Propionic (%DM)", "Proprionic"},
        {"Butyric (%DM)", "Butyric"},
        {"IsoButyric (%DM)", "IsoButyric"},
    }};
    return columns;
}

std::vector<std::string> PreviewHeaders(bool metric)
{
    std::vector<std::string> headers;
    // The headers are copied from the column table, so the cost header is metric until it is
    // replaced below.
    headers.reserve(kPreviewColumnCount);
    for (const PreviewColumn& column : PreviewColumns())
        headers.emplace_back(column.header);
    headers[kPreviewCostColumn] = metric ? kMetricCostHeader : kEnglishCostHeader;
    return headers;
}

std::string PreviewFieldText(const feedlib::LibraryRecord& record, int column, bool metric,
                             const RegionalSettings& regional)
{
    // column is cast and used as an index without a check; callers pass 0 to kPreviewColumnCount -
    // 1.
    const feedlib::FieldValue* value = record.find(PreviewColumns()[static_cast<std::size_t>(column)].field);
    // A field the record lacks and a Null field are treated alike; only the reference column shows
    // feedlib::kNoReferenceNumber instead of an empty text.
    if (value == nullptr || feedlib::IsNull(*value))
        return column == kPreviewReferenceColumn ? feedlib::kNoReferenceNumber : std::string();
    if (column == kPreviewCostColumn && !metric) {
        // Per metric ton as stored, per English (short) ton shown. A value
        // that is no number is shown as it stands: the preview only reads.
        try {
            // The value is read as a Single, widened to double and then scaled by
            // kShortTonPerMetricTon; a value ValueAsSingle cannot read throws the ProgramError
            // caught below.
            const double cost = static_cast<double>(feedlib::ValueAsSingle(*value)) * kShortTonPerMetricTon;
            return DoubleText(cost, regional.decimalSeparator);
        } catch (const ProgramError&) {
            return feedlib::ValueAsText(*value);
        }
    }
    return ValueText(*value, regional);
}

std::string PreviewCellText(const std::string& text, const RegionalSettings& regional)
{
    // Every body cell passes through here, number or not; the text is handed to FormatValue with
    // the "0.00" pattern.
    return FormatValue(text, "0.00", NumberStyle{regional, false});
}

PreviewTable LibraryPreview(const std::vector<feedlib::LibraryRecord>& records, bool metric,
                            const RegionalSettings& regional)
{
    PreviewTable table;
    // One row more than the records, for the header row.
    table.reserve(records.size() + 1);
    table.push_back(PreviewHeaders(metric));
    for (const feedlib::LibraryRecord& record : records) {
        std::vector<std::string>& row = table.emplace_back();
        row.reserve(kPreviewColumnCount);
        for (int column = 0; column < kPreviewColumnCount; ++column)
            row.push_back(PreviewCellText(PreviewFieldText(record, column, metric, regional), regional));
    }
    return table;
}

} // namespace zorv
