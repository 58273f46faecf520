#include "screens/optimizer/optimizer_tab.h"

#include "platform/grid/grid.h"
#include "shell/model_call.h"

namespace zorv {

OptimizerTab::OptimizerTab(ShellContext& context, ShellServices& shell, const char* objectName, QWidget* parent)
    : QWidget(parent), context_(context), shell_(shell)
{
    setObjectName(QString::fromLatin1(objectName));
}

AnimalGroupClass* OptimizerTab::currentGroup() const
{
    AnimalGroupPtr* group = context_.sim.AnimalGroupsCollection.find(context_.sim.CurrentGroupName);
    return group ? group->get() : nullptr;
}

std::string OptimizerTab::modelRun(const std::string& groupName, const char* procedure)
{
    return GroupOutputComputations(context_, groupName, OptimizerCaller(procedure));
}

std::string OptimizerCaller(const char* procedure)
{
    return std::string(kOptimizerModule) + "." + procedure;
}

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

int SumOfWidths(const Grid& grid, int first, int last)
{
    int sum = 0;
    for (int c = first; c <= last; ++c)
        sum += grid.colWidth(c);
    return sum;
}

} // namespace zorv
