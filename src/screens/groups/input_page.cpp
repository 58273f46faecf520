/*
 * Implements BoxesPage, the base of the three box tabs: builders that place captioned frames, rows
 * of numeric boxes, lists, check boxes and options into two columns, and helpers that give a
 * subclass the current group, the display settings, its tab's boxes and a way to show a box. The
 * numeric boxes are made and kept by the shared NumberBoxes, found by name and by tab; the page
 * only lays them out. A subclass calls addColumns before adding frames, so that columns_ is set
 * when the polish event shares out the column heights.
 */
#include "screens/groups/input_page.h"

#include "platform/numberbox/number_box.h"
#include "screens/groups/number_boxes.h"
#include "shell/command_binder.h"
#include "shell/event_handler.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zorv {

BoxesPage::BoxesPage(GroupTab tab, ShellContext& context, ShellServices& shell, NumberBoxes& boxes,
                     QWidget* parent)
    : GroupInputPage(tab, parent), context_(context), shell_(shell), boxes_(boxes)
{
}

ControlSite BoxesPage::controls(const char* module)
{
    // The module text is captured as a pointer, so it has to stay valid for as long as the site's
    // handlers can run; each command body runs through RunHandler with the context's error trap.
    return {this, shell_, [this, module](const char* procedure, const std::function<void()>& body) {
                RunHandler(context_.errorTrap, module, procedure, body);
            }};
}

void BoxesPage::entered()
{
    // Focus goes to the first box of this tab, in the order ofTab gives, that is both visible and
    // enabled; when there is none, the focus is left where it was.
    for (NumberBox* box : boxes_.ofTab(tab())) {
        if (box->isVisible() && box->isEnabled()) {
            box->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// The columns share the page's width; the frames of a column share its
// height, their rows at the top.
BoxesPage::Columns BoxesPage::addColumns()
{
    // The outer layout is installed on the page itself, and each column gets stretch 1, so the two
    // share the width equally.
    auto* columns = new QHBoxLayout(this);
    columns_ = Columns{new QVBoxLayout, new QVBoxLayout};
    for (QBoxLayout* column : {columns_.left, columns_.right})
        columns->addLayout(column, 1);
    // The columns are also kept in columns_, where event() finds them.
    return columns_;
}

bool BoxesPage::event(QEvent* event)
{
    // Polish arrives before the page is first shown; worked case: frames whose size hints are 200
    // and 100 pixels high get stretches 200 and 100, a 2:1 share of the column's height.
    if (event->type() == QEvent::Polish) {
        for (QBoxLayout* column : {columns_.left, columns_.right}) {
            // When addColumns was never called both columns are null and nothing is changed;
            // layout items that are not widgets keep their stretch.
            for (int i = 0; column != nullptr && i < column->count(); ++i)
                if (QWidget* frame = column->itemAt(i)->widget())
                    column->setStretch(i, frame->sizeHint().height());
        }
    }
    return GroupInputPage::event(event);
}

QFormLayout* BoxesPage::addFrame(QBoxLayout* column, const char* objectName, const QString& caption)
{
    auto* frame = new QGroupBox(caption, this);
    frame->setObjectName(QString::fromLatin1(objectName));
    auto* rows = new QFormLayout(frame);
    // Fields keep their own width instead of widening to fill the frame.
    rows->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    column->addWidget(frame);
    return rows;
}

namespace {

QLabel* CaptionLabel(QFormLayout* frame, const char* labelName, const QString& caption)
{
    // The label is parented to the frame's widget, the same parent its box or list gets.
    auto* label = new QLabel(caption, frame->parentWidget());
    label->setObjectName(QString::fromLatin1(labelName));
    return label;
}

} // namespace

NumberBox* BoxesPage::addBox(QFormLayout* frame, const char* labelName, const QString& caption, const char* boxName)
{
    QLabel* label = CaptionLabel(frame, labelName, caption);
    NumberBox* box = boxes_.make(boxName, frame->parentWidget());
    // Every box gets the width of this sample text in its own font, so boxes line up at one width
    // whatever their units.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0,000,000.00 lb/yr")));
    // The buddy lets the caption's mnemonic move the focus to the box.
    label->setBuddy(box);
    frame->addRow(label, box);
    return box;
}

QComboBox* BoxesPage::addList(QFormLayout* frame, const char* labelName, const QString& caption, const char* listName)
{
    QLabel* label = CaptionLabel(frame, labelName, caption);
    auto* list = new QComboBox(frame->parentWidget());
    list->setObjectName(QString::fromLatin1(listName));
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    label->setBuddy(list);
    frame->addRow(label, list);
    return list;
}

QCheckBox* BoxesPage::addCheck(QFormLayout* frame, const char* name, const QString& caption)
{
    auto* check = new QCheckBox(caption, frame->parentWidget());
    check->setObjectName(QString::fromLatin1(name));
    frame->addRow(check);
    return check;
}

QRadioButton* BoxesPage::addOption(QBoxLayout* row, const char* name, const QString& caption)
{
    auto* option = new QRadioButton(caption, this);
    option->setObjectName(QString::fromLatin1(name));
    row->addWidget(option);
    return option;
}

void BoxesPage::setRowShown(QWidget* field, bool shown)
{
    field->setVisible(shown);
    // A caption is found only when the field sits in a form layout, as rows made by addBox and
    // addList do; any other field is hidden alone. The field needs a parent widget, since it is
    // dereferenced here.
    if (auto* rows = qobject_cast<QFormLayout*>(field->parentWidget()->layout())) {
        if (QWidget* label = rows->labelForField(field))
            label->setVisible(shown);
    }
}

AnimalGroupClass* BoxesPage::currentGroup() const
{
    // The current group is looked up by name; a name that is in no group gives null.
    const AnimalGroupPtr* group = context_.sim.AnimalGroupsCollection.find(context_.sim.CurrentGroupName);
    return group != nullptr ? group->get() : nullptr;
}

InputDisplay BoxesPage::display() const
{
    return InputDisplay{context_.sim.Metric, context_.sim.numberStyle()};
}

std::vector<NumberBox*> BoxesPage::pageBoxes() const
{
    return boxes_.ofTab(tab());
}

NumberBox& BoxesPage::box(const char* name) const
{
    // Assumes the name is one of the boxes NumberBoxes holds; the returned pointer is dereferenced
    // unchecked.
    return *boxes_.box(name);
}

void BoxesPage::showBox(NumberBox& target, const BoxView& view)
{
    shown_.show(target, view.text);
    // Hiding goes through setRowShown, so the caption label is hidden together with its box.
    setRowShown(&target, view.visible);
    target.setEnabled(view.enabled);
}

} // namespace zorv
