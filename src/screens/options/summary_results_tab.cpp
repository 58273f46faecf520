/*
 * Builds the Summary Results tab's widgets and routes mouse and drag events to the SummarySlots
 * model that holds the moves. The tab filters events on the list's viewport, on every slot button,
 * on itself and on any area passed to treatAsForm. A mouse press asks the model to start a drag,
 * and a drop asks the model to make the move; when the model reports a change, show redraws the
 * list and captions from the model and changed is emitted. setUp loads the model and then redraws.
 * store reads the model back, and the checkbox is read directly.
 */
#include "screens/options/summary_results_tab.h"

#include "platform/grid/drag_label.h"
#include "shell/event_handler.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace zorv {
namespace {

constexpr const char* kModule = "frmOptions";

// Mime data without a drag label gives none. Otherwise the label's tag and text become the drag's
// tag and name.
std::optional<SummaryDrag> DragOf(const QMimeData* data)
{
    const auto label = DragLabelFrom(data);
    if (!label)
        return std::nullopt;
    return SummaryDrag{label->tag.toStdString(), label->text.toStdString()};
}

bool IsDragEvent(QEvent::Type type)
{
    return type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop;
}

} // namespace

SummaryResultsTab::SummaryResultsTab(ErrorTrap& trap, ShellServices& shell, QWidget* parent)
    : QWidget(parent), trap_(trap)
{
    const ControlSite controls = PlainSite(*this, shell);
    setObjectName(QStringLiteral("tabSummaryResults"));
    auto* layout = new QGridLayout(this);
    auto* instructions = new QLabel(QString::fromLatin1(kSummaryInstructions), this);
    instructions->setObjectName(QStringLiteral("lblInstructions"));
    instructions->setAlignment(Qt::AlignCenter);
    layout->addWidget(instructions, 0, 0, 1, 2);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("lstSR"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list's own item dragging is turned off so that drags start only from eventFilter. Drops
    // are accepted on the viewport because that is where Qt delivers the list's drag events.
    list_->setDragDropMode(QAbstractItemView::NoDragDrop);
    list_->setAcceptDrops(true);
    list_->viewport()->setAcceptDrops(true);
    // The filter sits on the viewport, not the list, and eventFilter recognises the list by
    // comparing against list_->viewport().
    list_->viewport()->installEventFilter(this);
    listDrop_ = ConnectDrops(controls, *list_, "lstSR_DragDrop");
    layout->addWidget(list_, 1, 0);

    auto* slotColumn = new QVBoxLayout;
    for (std::size_t i = 0; i < kSummarySlotCount; ++i) {
        auto* slot = new QPushButton(tr("Summary Result #%1").arg(i + 1), this);
        slot->setObjectName(QStringLiteral("cmdSumRes_%1").arg(i));
        slot->setFocusPolicy(Qt::NoFocus);
        slot->setAcceptDrops(true);
        // Presses and drag events on each slot reach eventFilter through this filter.
        slot->installEventFilter(this);
        slot->setMinimumWidth(220);
        slots_[i] = slot;
        slotDrops_[i] = ConnectDrops(controls, *slot, "cmdSumRes_DragDrop");
        slotColumn->addWidget(slot);
    }
    slotColumn->addStretch();
    layout->addLayout(slotColumn, 1, 1);

    default_ = new QCheckBox(QString::fromLatin1(kDefaultSummaryResultsCaption), this);
    default_->setObjectName(QStringLiteral("chkDefaultSummaryResults"));
    default_->setLayoutDirection(Qt::RightToLeft); // the caption left of the box
    layout->addWidget(default_, 2, 0, 1, 2, Qt::AlignLeft | Qt::AlignAbsolute);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    ConnectSignal(controls, *default_, &QCheckBox::clicked, "chkDefaultSummaryResults_Click",
                  [this] { emit changed(); });

    // The tab itself is filtered like the bare form, so a drag over its empty area gets the
    // off-target rules.
    treatAsForm(this);
}

void SummaryResultsTab::treatAsForm(QWidget* area)
{
    area->setAcceptDrops(true);
    area->installEventFilter(this);
}

void SummaryResultsTab::setUp(const Simulation& sim)
{
    // The model is set up first because show draws only from the model.
    model_.setUp(sim.SummaryResultItems);
    show();
    default_->setChecked(sim.DefaultSummaryResults);
}

void SummaryResultsTab::store(Simulation& sim) const
{
    // The model is read rather than the widgets, since the widgets are only ever redrawn from it.
    sim.SummaryResultItems = model_.items();
    sim.DefaultSummaryResults = default_->isChecked();
}

void SummaryResultsTab::show()
{
    setUpdatesEnabled(false); // never seen half filled
    // show runs after every move, so the scroll position is saved before clear and restored after
    // the refill.
    const int scrolled = list_->verticalScrollBar()->value(); // the list stays where the user left it
    list_->clear();
    for (const std::string& name : model_.list())
        list_->addItem(QString::fromStdString(name));
    list_->verticalScrollBar()->setValue(scrolled);
    for (std::size_t i = 0; i < kSummarySlotCount; ++i)
        slots_[i]->setText(QString::fromStdString(model_.captions()[i]));
    setUpdatesEnabled(true);
}

void SummaryResultsTab::drag(QWidget* source, const SummaryDrag& drag, const QRect& outline,
                             const QPoint& pressedAt)
{
    StartLabelDrag(source, {QString::fromStdString(drag.tag), QString::fromStdString(drag.name)}, outline,
                   pressedAt);
}

// The dragged name hangs one line below the pointer, a tenth into the list.
void SummaryResultsTab::startListDrag(const QPoint& pressedAt)
{
    // A press on an item makes it current before the selection is read. A press on empty space
    // keeps the earlier selection, so that item is the one dragged.
    if (QListWidgetItem* item = list_->itemAt(pressedAt))
        list_->setCurrentItem(item);
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    // With nothing selected the index is -1, and the model then starts no drag.
    const int index = selected.isEmpty() ? -1 : list_->row(selected.front());
    const auto started = model_.startListDrag(index);
    if (!started)
        return;
    const QFontMetrics metrics(list_->font());
    const int line = metrics.height();
    // The outline is relative to the list widget, so the press point is mapped out of the
    // viewport. With a list 300 wide, a press at list y 40 and a 16-pixel line, the outline starts
    // at x 30, y 56.
    const QPoint inList = list_->viewport()->mapTo(list_, pressedAt);
    const QRect outline(list_->width() / 10, inList.y() + line,
                        metrics.horizontalAdvance(QString::fromStdString(started->name)), line);
    drag(list_, *started, outline, inList);
}

// The dragged name hangs centred under the slot.
void SummaryResultsTab::startSlotDrag(std::size_t slot, const QPoint& pressedAt)
{
    const auto started = model_.startSlotDrag(slot);
    if (!started)
        return;
    QPushButton* button = slots_[slot];
    const QFontMetrics metrics(button->font());
    const int width = metrics.horizontalAdvance(QString::fromStdString(started->name));
    // With a button 220 wide and a name 100 wide, the outline is x 60 and its top sits at the
    // button's bottom edge.
    const QRect outline((button->width() - width) / 2, button->height(), width, metrics.height());
    drag(button, *started, outline, pressedAt);
}

void SummaryResultsTab::dropOnSlot(std::size_t slot, const SummaryDrag& drag)
{
    // The model change runs inside the slot's DropCommand and under RunHandler with this module's
    // name. The redraw and the changed signal follow only when the model reports a move.
    slotDrops_[slot]([&] {
        RunHandler(trap_, kModule, "cmdSumRes_DragDrop", [&] {
            if (model_.dropOnSlot(slot, drag)) {
                show();
                emit changed();
            }
        });
    });
}

void SummaryResultsTab::dropOnList(const SummaryDrag& drag)
{
    listDrop_([&] {
        RunHandler(trap_, kModule, "lstSR_DragDrop", [&] {
            if (model_.dropOnList(drag)) {
                show();
                emit changed();
            }
        });
    });
}

bool SummaryResultsTab::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool onList = watched == list_->viewport();
    // The watched object is looked up among the slot buttons, and its distance from the start of
    // slots_ is the slot number.
    const auto slot = std::find(slots_.begin(), slots_.end(), watched);
    const bool onSlot = slot != slots_.end();

    // Returning true swallows the press, so a slot button never gets a click and the list never
    // handles the press itself.
    if (type == QEvent::MouseButtonPress && (onList || onSlot)) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (onList)
            startListDrag(at);
        else
            startSlotDrag(static_cast<std::size_t>(slot - slots_.begin()), at);
        return true;
    }
    if (!IsDragEvent(type))
        return QWidget::eventFilter(watched, event);

    auto* dropEvent = static_cast<QDropEvent*>(event); // enter and move events are drop events
    const auto dragged = DragOf(dropEvent->mimeData());
    // A drag of this tab, or of none that Qt knows (another program's).
    const QObject* source = dropEvent->source();
    // A null source is accepted when the tag matches, which covers drags whose source Qt does not
    // know. isAncestorOf covers drags that start from the list or a slot inside this tab.
    const bool ours = dragged && IsSummaryDrag(*dragged) &&
                      (source == nullptr || source == this || isAncestorOf(qobject_cast<const QWidget*>(source)));
    if (onList || onSlot) {
        // Ignoring the event over a target shows the no-drop cursor. Returning true keeps Qt's
        // default drag handling out.
        if (!ours) {
            event->ignore();
            return true;
        }
        dropEvent->acceptProposedAction();
        // Enter and move events only accept; the model is called only on the drop itself.
        if (type == QEvent::Drop) {
            if (onList)
                dropOnList(*dragged);
            else
                dropOnSlot(static_cast<std::size_t>(slot - slots_.begin()), *dragged);
        }
        return true;
    }
    // The tab strip and the bare form: a drag from the list cannot land here;
    // nothing is dropped here.
    if (ours && MayDropOffTheTargets(*dragged))
        dropEvent->acceptProposedAction();
    else
        event->ignore();
    // Every drag event is consumed here, whether it was accepted or ignored.
    return true;
}

} // namespace zorv
