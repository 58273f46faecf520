// The main window's client area: the program tree at the left, 0.27 of the
// width, while the tree is switched on, and the screens on the rest, the
// current one in front. Without the tree the screens take the whole width.
#pragma once

#include <QWidget>

class QStackedWidget;

namespace zorv {

inline constexpr double kTreeWidthShare = 0.27;

class WorkArea : public QWidget {
    Q_OBJECT

  public:
    explicit WorkArea(QWidget* parent = nullptr);

    void setTree(QWidget* tree);
    QStackedWidget* screens() const { return screens_; }
    // Places the tree and the screens for the present size.
    void PositionTree();
    int treeWidth() const;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QWidget* tree_ = nullptr;
    QStackedWidget* screens_;
};

} // namespace zorv
