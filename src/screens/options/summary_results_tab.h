// The Options screen's Summary Results tab: the list of results not shown
// (lstSR), the nine slots (cmdSumRes 0 to 8) and the box that leaves the
// choice to the animal type. Results move by drag and drop (the view holds
// the moves and where a drag may be let go); the dragged name follows the
// pointer, and over the tab strip or the bare form a drag from the list
// shows that it cannot be dropped there.
#pragma once

#include "core/simulation.h"
#include "screens/options/summary_results_view.h"
#include "shell/command_binder.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QListWidget;
class QPushButton;

namespace zorv {

class ErrorTrap;
class ShellServices;

class SummaryResultsTab : public QWidget {
    Q_OBJECT

  public:
    SummaryResultsTab(ErrorTrap& trap, ShellServices& shell, QWidget* parent = nullptr);

    void setUp(const Simulation& sim);
    void store(Simulation& sim) const;

    // Drags over area are handled as over the bare form: one from the list
    // cannot be dropped there, any drop there changes nothing.
    void treatAsForm(QWidget* area);

    QListWidget* list() const { return list_; }
    QPushButton* slot(std::size_t i) const { return slots_.at(i); }
    QCheckBox* defaultBox() const { return default_; }
    const SummarySlots& moves() const { return model_; }

  signals:
    // The user moved a result or changed the box.
    void changed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void show();
    void startListDrag(const QPoint& pressedAt);
    void startSlotDrag(std::size_t slot, const QPoint& pressedAt);
    void drag(QWidget* source, const SummaryDrag& drag, const QRect& outline, const QPoint& pressedAt);
    void dropOnSlot(std::size_t slot, const SummaryDrag& drag);
    void dropOnList(const SummaryDrag& drag);

    ErrorTrap& trap_;
    SummarySlots model_;
    QListWidget* list_ = nullptr;
    std::array<QPushButton*, kSummarySlotCount> slots_{};
    // What a drop on the list or on a slot runs under.
    DropCommand listDrop_;
    std::array<DropCommand, kSummarySlotCount> slotDrops_{};
    QCheckBox* default_ = nullptr;
};

} // namespace zorv
