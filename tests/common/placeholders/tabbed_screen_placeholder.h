// Stands in for a tabbed screen still to be built (Options, Optimizer): its
// tabs, each with a note, so the menus can already choose them.
#pragma once

#include "shell/screen.h"

#include <QStringList>

class QTabWidget;

namespace zorv {

class TabbedScreenPlaceholder : public Screen {
    Q_OBJECT

  public:
    TabbedScreenPlaceholder(ScreenKind kind, const QString& objectName, const QString& tabsName,
                            const QStringList& tabs, const QString& note, QWidget* parent = nullptr);

    void refill(ViewSwitch) override {}
    int currentTab() const override;
    void selectTab(int tab) override;

  private:
    QTabWidget* tabs_;
};

// The Options screen's stand-in: Summary Results, Reports, Feed Libraries,
// Miscellaneous.
class OptionsScreenPlaceholder : public TabbedScreenPlaceholder {
    Q_OBJECT

  public:
    explicit OptionsScreenPlaceholder(QWidget* parent = nullptr);
};

// The Optimizer screen's stand-in: the least-cost optimizer's tab.
class OptimizerScreenPlaceholder : public TabbedScreenPlaceholder {
    Q_OBJECT

  public:
    explicit OptimizerScreenPlaceholder(QWidget* parent = nullptr);
};

} // namespace zorv
