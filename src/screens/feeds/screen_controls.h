// The controls the Feeds and Mix Feeds screens build alike: bold captions
// and buttons in Arial 8.25, framed panels, the arrow buttons beside a list,
// and the flag that keeps a screen's own selections from running its
// choice handling.
#pragma once

#include <QFont>
#include <QString>

#include <functional>

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

namespace zorv {

class ErrorTrap;
class Grid;
struct GridBeforeEdit;
struct GridValidateEdit;

// Arial 8.25, bold for captions.
QFont CaptionFont(bool bold);
// A framed panel.
QFrame* Panel(QWidget* parent, const char* objectName);
// A centred bold caption.
QLabel* Heading(QWidget* parent, const char* objectName, const QString& caption);
QPushButton* CommandButton(QWidget* parent, const char* objectName, const QString& caption, int heightTwips);
// The arrow buttons that move a list's selected item.
QToolButton* MoveButton(QWidget* parent, const char* objectName, Qt::ArrowType arrow, const QString& tip);

// What a screen's event handlers run under: the error routine and the
// screen's module name, which an unexpected error is reported with together
// with the handler's procedure name ("cmdAddFeed_Click").
struct HandlerSite {
    QObject* receiver;
    ErrorTrap& trap;
    const char* module;
};

// What a grid's edit events run; the procedures are the grid's name and
// "_BeforeEdit", "_ValidateEdit", "_AfterEdit", "_EnterCell", "_LeaveCell".
// An empty handler leaves its event alone.
struct GridEditHandlers {
    std::function<void(GridBeforeEdit&)> beforeEdit;
    std::function<void(GridValidateEdit&)> validateEdit;
    std::function<void(int row, int col)> afterEdit;
    std::function<void()> enterCell;
    std::function<void()> leaveCell;
};
void ConnectGridEdits(const HandlerSite& site, Grid& grid, const char* gridName, const GridEditHandlers& handlers);

// Sets a flag for as long as it lives: the screen's own selections of a list
// or combo run no choice handling.
class Guard {
  public:
    explicit Guard(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~Guard() { flag_ = was_; }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

  private:
    bool& flag_;
    bool was_;
};

} // namespace zorv
