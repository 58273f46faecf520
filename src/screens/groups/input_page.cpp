#include "screens/groups/input_page.h"

#include "platform/numberbox/number_box.h"
#include "screens/groups/number_boxes.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>

namespace zorv {

BoxesPage::BoxesPage(GroupTab tab, const Simulation& sim, NumberBoxes& boxes, QWidget* parent)
    : GroupInputPage(tab, parent), sim_(sim), boxes_(boxes)
{
}

void BoxesPage::fill(AnimalGroupClass& group)
{
    boxes_.fill(tab(), group, sim_.Metric);
}

void BoxesPage::store(AnimalGroupClass& group)
{
    boxes_.store(tab(), group, sim_.Metric);
}

void BoxesPage::entered()
{
    for (NumberBox* box : boxes_.ofTab(tab())) {
        if (box->isVisible() && box->isEnabled()) {
            box->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

BoxesPage::Columns BoxesPage::addColumns()
{
    auto* columns = new QHBoxLayout(this);
    Columns both{new QVBoxLayout, new QVBoxLayout};
    for (QBoxLayout* column : {both.left, both.right}) {
        column->addStretch();
        columns->addLayout(column);
    }
    columns->addStretch();
    return both;
}

QFormLayout* BoxesPage::addFrame(QBoxLayout* column, const char* objectName, const QString& caption)
{
    auto* frame = new QGroupBox(caption, this);
    frame->setObjectName(QString::fromLatin1(objectName));
    auto* rows = new QFormLayout(frame);
    rows->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    column->insertWidget(column->count() - 1, frame); // above the stretch
    return rows;
}

NumberBox* BoxesPage::addBox(QFormLayout* frame, const char* labelName, const QString& caption, const char* boxName)
{
    auto* label = new QLabel(caption, frame->parentWidget());
    label->setObjectName(QString::fromLatin1(labelName));
    NumberBox* box = boxes_.make(boxName, frame->parentWidget());
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0,000,000.00 lb/yr")));
    label->setBuddy(box);
    frame->addRow(label, box);
    return box;
}

} // namespace zorv
