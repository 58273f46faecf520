/*
 * Makes numeric box widgets from the box table and keeps each widget with its table line in the
 * order made. Lookup by name, listing by tab, and the bulk updates of number style, clearing and
 * units all walk that list.
 */
#include "screens/groups/number_boxes.h"

#include "core/program_error.h"
#include "platform/numberbox/number_box.h"
#include "screens/groups/number_boxes_view.h"

namespace zorv {

NumberBox* NumberBoxes::make(const char* name, QWidget* parent)
{
    // An unknown name throws here, before any widget is made.
    const InputBox& spec = FindInputBox(name);
    auto* box = new NumberBox(parent);
    box->setObjectName(QString::fromLatin1(spec.name));
    box->setTextBoxName(QString::fromUtf8(spec.textBoxName));
    box->setDecFormat(QString::fromLatin1(spec.decFormat));
    box->setNatural(spec.natural);
    box->setDialogs(&dialogs_);
    box->setAlignment(Qt::AlignRight);
    // New boxes start with metric units and range; setInputUnits later switches the boxes that
    // follow the unit system.
    const InputUnits& units = spec.metric;
    box->setUnits(QString::fromUtf8(units.units));
    box->setMinValue(units.range.min);
    box->setMaxValue(units.range.max);
    boxes_.push_back({&spec, box});
    return box;
}

NumberBox* NumberBoxes::box(std::string_view name) const
{
    for (const Made& made : boxes_) {
        // Linear search; if a name were made twice, the box made first is returned.
        if (name == made.spec->name)
            return made.box;
    }
    throw ProgramError(ErrorNumber::InvalidProcedureCall, "No numeric box named " + std::string(name));
}

std::vector<NumberBox*> NumberBoxes::ofTab(GroupTab tab) const
{
    std::vector<NumberBox*> boxes;
    for (const Made& made : boxes_) {
        if (made.spec->tab == tab)
            boxes.push_back(made.box);
    }
    return boxes;
}

void NumberBoxes::setNumberStyle(const NumberStyle& style)
{
    for (const Made& made : boxes_)
        made.box->setNumberStyle(style);
}

void NumberBoxes::clearInputs()
{
    for (const Made& made : boxes_) {
        if (made.spec->cleared)
            made.box->clear();
    }
}

void NumberBoxes::setInputUnits(bool metric)
{
    for (const Made& made : boxes_) {
        // Boxes with fixed units keep the metric units set when they were made.
        if (!made.spec->followsUnitSystem)
            continue;
        const InputUnits& units = UnitsIn(*made.spec, metric);
        made.box->setUnits(QString::fromUtf8(units.units));
        made.box->setMinValue(units.range.min);
        made.box->setMaxValue(units.range.max);
    }
}

} // namespace zorv
