// The controls the Feeds and Mix Feeds screens build alike: bold captions
// and buttons in Arial 8.25, framed panels, the arrow buttons beside a list,
// and the flag that keeps a screen's own selections from running its
// choice handling.
#pragma once

#include <QFont>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

namespace zorv {

// Arial 8.25, bold for captions.
QFont CaptionFont(bool bold);
// A framed panel; a width in twips fixes its width (0 leaves it free).
QFrame* Panel(QWidget* parent, const char* objectName, int widthTwips = 0);
// A centred bold caption.
QLabel* Heading(QWidget* parent, const char* objectName, const QString& caption);
QPushButton* CommandButton(QWidget* parent, const char* objectName, const QString& caption, int heightTwips);
// The arrow buttons that move a list's selected item.
QToolButton* MoveButton(QWidget* parent, const char* objectName, Qt::ArrowType arrow, const QString& tip);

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
