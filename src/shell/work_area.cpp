/*
 * Lays out the main window's client area by hand: the tree at the left and the stacked screens
 * beside it, redone on each resize and whenever the tree is set.
 */
#include "shell/work_area.h"

#include <QStackedWidget>

#include <cmath>

namespace zorv {

WorkArea::WorkArea(QWidget* parent) : QWidget(parent), screens_(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("WorkArea"));
}

void WorkArea::setTree(QWidget* tree)
{
    tree_ = tree;
    tree_->setParent(this);
    PositionTree();
}

int WorkArea::treeWidth() const
{
    // Width 1000 gives a tree 270 wide; no tree, or a hidden one, gives 0.
    return tree_ && !tree_->isHidden() ? static_cast<int>(std::lround(kTreeWidthShare * width())) : 0;
}

void WorkArea::PositionTree()
{
    const int tree = treeWidth();
    if (tree_ && tree > 0)
        tree_->setGeometry(0, 0, tree, height());
    // The screens end at the client area's right edge.
    screens_->setGeometry(tree, 0, width() - tree, height());
}

void WorkArea::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PositionTree();
}

} // namespace zorv
