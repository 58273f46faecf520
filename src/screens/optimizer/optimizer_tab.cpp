/*
 * Shared plumbing for both Optimizer tabs: handlers routed to the error routine under the screen's
 * name, the current group looked up by name, the group list filled and connected, model runs named
 * after the procedure, and pixel-twip conversions for layout. ShrinkTypeToFit repeatedly
 * auto-sizes a grid's columns at falling font sizes.
 */
#include "screens/optimizer/optimizer_tab.h"

#include "platform/grid/grid.h"
#include "shell/model_call.h"
#include "shell/widget_twips.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <algorithm>

namespace zorv {
namespace {

constexpr double kGridFontSize = 10;
constexpr double kSmallestFont = 8;

} // namespace

OptimizerTab::OptimizerTab(ShellContext& context, ShellServices& shell, const char* objectName, QWidget* parent)
    : QWidget(parent), context_(context), shell_(shell)
{
    setObjectName(QString::fromLatin1(objectName));
}

AnimalGroupClass* OptimizerTab::currentGroup() const
{
    // Null when no group bears the current name.
    AnimalGroupPtr* group = context_.sim.AnimalGroupsCollection.find(context_.sim.CurrentGroupName);
    return group ? group->get() : nullptr;
}

ControlSite OptimizerTab::controls()
{
    return {this, shell_, [this](const char* procedure, const std::function<void()>& body) { handle(procedure, body); }};
}

void OptimizerTab::connectGroupList(QComboBox& groups, const char* procedure,
                                    std::function<void(const std::string&)> choose)
{
    // The picked item's text goes to choose; the second callback sets the list back to the current
    // group when the pick is refused.
    ConnectChoice(
        controls(), groups, ComboChoice::Activated, procedure,
        [&groups, choose](int index) { choose(groups.itemText(index).toStdString()); },
        [this, &groups] { groups.setCurrentText(Text(context_.sim.CurrentGroupName)); });
}

void OptimizerTab::fillGroupList(QComboBox& groups) const
{
    // Blocked so that clearing and refilling raise no selection signals to the connected handler.
    const QSignalBlocker block(&groups);
    groups.clear();
    for (const AnimalGroupPtr& group : context_.sim.AnimalGroupsCollection)
        groups.addItem(Text(group->Name));
    groups.setCurrentText(Text(context_.sim.CurrentGroupName));
}

std::string OptimizerTab::modelRun(const std::string& groupName, const char* procedure)
{
    return GroupOutputComputations(context_, groupName, OptimizerCaller(procedure));
}

double OptimizerTab::twips(int pixels) const
{
    return static_cast<double>(PixelsToTwips(pixels, LogicalDpi(this)));
}

int OptimizerTab::pixels(double twips) const
{
    return TwipsToPixels(twips, LogicalDpi(this));
}

void OptimizerTab::place(QWidget* control, const TwipRect& rect) const
{
    control->setGeometry(pixels(rect.left), pixels(rect.top), pixels(rect.width), pixels(rect.height));
}

TabHeadSizes OptimizerTab::headSizes(const QWidget& label, const QComboBox& groups) const
{
    TabHeadSizes sizes;
    sizes.pageWidth = twips(width());
    sizes.pageHeight = twips(height());
    sizes.labelWidth = twips(label.sizeHint().width());
    sizes.labelHeight = twips(label.sizeHint().height());
    // The 200-pixel floor applies before conversion, so a short group list is still given that
    // width.
    sizes.comboWidth = twips(std::max(groups.sizeHint().width(), 200));
    sizes.comboHeight = twips(groups.sizeHint().height());
    return sizes;
}

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

int SumOfWidths(const Grid& grid, int first, int last)
{
    int sum = 0;
    // Both ends are inclusive; a first greater than last gives 0.
    for (int c = first; c <= last; ++c)
        sum += grid.colWidth(c);
    return sum;
}

void ShrinkTypeToFit(Grid& grid, int last, int spare, int room, double fontStep, int extraSpace)
{
    double font = kGridFontSize;
    // Runs at least once. With fontStep 0.5 and columns that never fit, it tries 10, 9.5, 9, 8.5
    // and 8, then stops because font + fontStep is 8, not above the floor; it stops sooner once
    // the widths plus spare fit in room.
    do {
        grid.setFontSize(font);
        grid.setCellFontSize(0, 0, 0, last, font);
        grid.autoSize(0, last, extraSpace);
        font -= fontStep;
    } while (SumOfWidths(grid, 0, last) + spare > room && font + fontStep > kSmallestFont);
}

} // namespace zorv
