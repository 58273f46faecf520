// The six boxes that choose what a report page prints at the left, centre
// and right of its header and footer: editable lists of the header and
// footer items, so a position may also hold any text typed, or nothing. The
// centre footer always holds the disclaimer and cannot be changed. The
// report header and footer dialog shows them side by side, the Options
// screen's Reports tab header over footer.
#pragma once

#include "reports/header_footer_texts.h"

#include <QWidget>

#include <array>

class QComboBox;
class QGridLayout;

namespace zorv {

class ShellServices;

class HeaderFooterBoxes : public QWidget {
    Q_OBJECT

  public:
    // Qt::Horizontal: header column beside footer column; Qt::Vertical:
    // the header rows over the footer rows.
    HeaderFooterBoxes(Qt::Orientation arrangement, ShellServices& shell, QWidget* parent = nullptr);

    void setTexts(const HeaderFooterTexts& texts);
    HeaderFooterTexts texts() const;

    // The box at position 0 (left) to 2 (right).
    QComboBox* headerBox(int position) const { return header_.at(static_cast<std::size_t>(position)); }
    QComboBox* footerBox(int position) const { return footer_.at(static_cast<std::size_t>(position)); }
    // The grid the rows stand in, for a control that goes below them.
    QGridLayout* grid() const { return grid_; }

  signals:
    // The user chose in one of the boxes, or left one typed into.
    void edited();

  private:
    QGridLayout* grid_ = nullptr;
    std::array<QComboBox*, 3> header_{};
    std::array<QComboBox*, 3> footer_{};
};

inline constexpr const char* kHeaderTextLabel = "Header Text";
inline constexpr const char* kFooterTextLabel = "Footer Text";

} // namespace zorv
