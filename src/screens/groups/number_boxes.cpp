#include "screens/groups/number_boxes.h"

#include "core/number_format.h"
#include "core/program_error.h"
#include "platform/numberbox/number_box.h"
#include "screens/groups/input_boxes.h"

#include <QApplication>

namespace zorv {

NumberBox* NumberBoxes::make(const char* name, QWidget* parent)
{
    const InputBox& spec = FindInputBox(name);
    auto* box = new NumberBox(parent);
    box->setObjectName(QString::fromLatin1(spec.name));
    box->setTextBoxName(QString::fromUtf8(spec.textBoxName));
    box->setDecFormat(QString::fromLatin1(spec.decFormat));
    box->setNatural(spec.natural);
    box->setDialogs(&dialogs_);
    box->setAlignment(Qt::AlignRight);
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
        if (!made.spec->followsUnitSystem)
            continue;
        const InputUnits& units = UnitsIn(*made.spec, metric);
        made.box->setUnits(QString::fromUtf8(units.units));
        made.box->setMinValue(units.range.min);
        made.box->setMaxValue(units.range.max);
    }
}

void NumberBoxes::fill(GroupTab tab, const AnimalGroupClass& group, bool metric) const
{
    for (const Made& made : boxes_) {
        const InputBox& spec = *made.spec;
        if (spec.tab != tab || !spec.bound())
            continue;
        const float shown = ShownValue(spec.quantity, metric, spec.binding.get(group));
        made.box->setText(QString::fromStdString(BoxText(*made.box, shown, spec.binding.pattern, spec.binding.suffix)));
    }
}

void NumberBoxes::store(GroupTab tab, AnimalGroupClass& group, bool metric) const
{
    for (const Made& made : boxes_) {
        if (made.spec->tab == tab && made.box == QApplication::focusWidget())
            made.box->check();
    }
    for (const Made& made : boxes_) {
        const InputBox& spec = *made.spec;
        if (spec.tab != tab || !spec.bound())
            continue;
        if (const auto shown = made.box->number())
            spec.binding.set(group, StoredValue(spec.quantity, metric, static_cast<float>(*shown)));
    }
}

std::string BoxText(const NumberBox& box, float shownValue, const char* pattern, const char* suffix)
{
    std::string text = FormatValue(shownValue, pattern, box.numberStyle());
    if (!box.units().isEmpty())
        return text + " " + box.units().toStdString();
    return text + suffix;
}

} // namespace zorv
