/*
 * Builds the grid of six editable combo boxes, with their headings and Left/Center/Right labels,
 * and moves texts in and out of them. The constructor puts the header block beside or above the
 * footer block and fixes the centre footer to the disclaimer. A finished edit or a chosen item in
 * any of the other five boxes emits edited(). setTexts and texts() never carry the centre footer's
 * text.
 */
#include "shell/header_footer_boxes.h"

#include "reports/report_setup.h"
#include "shell/command_binder.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace zorv {
namespace {

// Indexed by position, 0 left to 2 right, alike in all five arrays, which the constructor walks
// together.
constexpr const char* kPositionNames[] = {"Left", "Center", "Right"};
constexpr const char* kHeaderBoxNames[] = {"cboLeftHeader", "cboCenterHeader", "cboRightHeader"};
constexpr const char* kFooterBoxNames[] = {"cboLeftFooter", "cboCenterFooter", "cboRightFooter"};
constexpr const char* kHeaderLabelNames[] = {"lblHeaderLeft", "lblHeaderCenter", "lblHeaderRight"};
constexpr const char* kFooterLabelNames[] = {"lblFooterLeft", "lblFooterCenter", "lblFooterRight"};

QComboBox* ItemBox(QWidget* parent, const char* objectName)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(objectName));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert); // what is typed is the position's text, not a new item
    for (const char* item : kHeaderFooterItems)
        box->addItem(QString::fromLatin1(item));
    // Wide enough for the longest item, so no date pattern is cut off in the
    // box or in its list.
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

QLabel* Heading(QWidget* parent, const char* objectName, const char* text)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setBold(true);
    font.setUnderline(true);
    label->setFont(font);
    return label;
}

QLabel* RowLabel(QWidget* parent, const char* objectName, const char* text)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QString::fromLatin1(objectName));
    return label;
}

} // namespace

HeaderFooterBoxes::HeaderFooterBoxes(Qt::Orientation arrangement, ShellServices& shell, QWidget* parent)
    : QWidget(parent)
{
    grid_ = new QGridLayout(this);
    grid_->setContentsMargins(0, 0, 0, 0);
    const bool sideBySide = arrangement == Qt::Horizontal;
    // Side by side: header in columns 0-1, footer in columns 2-3, both from
    // row 0. Stacked: header rows 0-3, footer rows 4-7, columns 0-1.
    const int footerRow = sideBySide ? 0 : 4;
    // Footer rows count from footerRow. Stacked, the footer heading is on row 4 and Left, Center,
    // Right are on rows 5 to 7; side by side, they share rows 0 to 3 with the header.
    const int footerColumn = sideBySide ? 2 : 0;
    grid_->addWidget(Heading(this, "lblHeader", kHeaderTextLabel), 0, 0, 1, 2);
    grid_->addWidget(Heading(this, "lblFooter", kFooterTextLabel), footerRow, footerColumn, 1, 2);
    for (int i = 0; i < 3; ++i) {
        header_[static_cast<std::size_t>(i)] = ItemBox(this, kHeaderBoxNames[i]);
        footer_[static_cast<std::size_t>(i)] = ItemBox(this, kFooterBoxNames[i]);
        grid_->addWidget(RowLabel(this, kHeaderLabelNames[i], kPositionNames[i]), i + 1, 0);
        grid_->addWidget(header_[static_cast<std::size_t>(i)], i + 1, 1);
        grid_->addWidget(RowLabel(this, kFooterLabelNames[i], kPositionNames[i]), footerRow + i + 1, footerColumn);
        grid_->addWidget(footer_[static_cast<std::size_t>(i)], footerRow + i + 1, footerColumn + 1);
    }
    // Column 2 holds footer labels only side by side; stacked, there is no such column to widen.
    if (sideBySide)
        grid_->setColumnMinimumWidth(2, 12);
    // Disabled so it cannot be changed; setTexts writes the disclaimer back rather than anything
    // given.
    footer_[1]->setEnabled(false);
    footer_[1]->setEditText(QString::fromLatin1(kItemDisclaimer));
    const ControlSite controls = PlainSite(*this, shell);
    // The centre footer is left out: disabled, it has nothing to send.
    for (QComboBox* box : {header_[0], header_[1], header_[2], footer_[0], footer_[2]}) {
        // A text typed counts once the box is left (or Return ends it), as
        // the zoom's does: a word half typed is no text to keep.
        connect(box->lineEdit(), &QLineEdit::editingFinished, this, &HeaderFooterBoxes::edited);
        // activated comes only from a choice in the list, so the edit text that setTexts puts in
        // emits nothing here.
        ConnectSignal(controls, *box, &QComboBox::activated, "cboHeaderFooter_Click", [this] { emit edited(); });
    }
}

void HeaderFooterBoxes::setTexts(const HeaderFooterTexts& texts)
{
    for (std::size_t i = 0; i < 3; ++i)
        header_[i]->setEditText(QString::fromStdString(texts.header[i]));
    footer_[0]->setEditText(QString::fromStdString(texts.leftFooter));
    footer_[1]->setEditText(QString::fromLatin1(kItemDisclaimer));
    footer_[2]->setEditText(QString::fromStdString(texts.rightFooter));
}

HeaderFooterTexts HeaderFooterBoxes::texts() const
{
    HeaderFooterTexts texts;
    for (std::size_t i = 0; i < 3; ++i)
        texts.header[i] = header_[i]->currentText().toStdString();
    texts.leftFooter = footer_[0]->currentText().toStdString();
    texts.rightFooter = footer_[2]->currentText().toStdString();
    return texts;
}

} // namespace zorv
