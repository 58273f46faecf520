/*
 * Builds the Reports tab's controls, fills them from a ReportDefaultValues and reads them back.
 * Each control gets the name the settings and tests know it by. The tab emits changed only for
 * what the user does. The filling_ flag silences list item changes while a list is filled, and the
 * combo boxes report only user picks. The editable zoom reports when its editing ends. values()
 * reads every control as it stands, each component list as texts and ticks of equal length.
 */
#include "screens/options/report_defaults_tab.h"

#include "screens/options/named_widget.h"
#include "shell/command_binder.h"
#include "shell/header_footer_boxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace zorv {
namespace {

QLabel* Caption(QWidget* parent, const char* objectName, const QString& text)
{
    return NamedWidget<QLabel>(parent, objectName, text);
}

QComboBox* ChoiceBox(QWidget* parent, const char* objectName)
{
    return NamedWidget<QComboBox>(parent, objectName);
}

QListWidget* ComponentBox(QWidget* parent, const char* objectName)
{
    auto* list = NamedWidget<QListWidget>(parent, objectName);
    // Items are ticked through their check boxes; selection only moves the highlight.
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

bool CaseBlindLess(const QString& a, const QString& b)
{
    // A case-blind order, so that "arial" and "Arial" compare equal and neither sorts before the
    // other.
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

// The families, sorted, with the setting among them even when no font of
// that name is installed: the box shows the setting until the user picks
// another.
void FillFonts(QComboBox* box, QStringList fonts, const std::string& setting)
{
    const QString chosen = QString::fromStdString(setting);
    // fonts is a copy, so adding the setting leaves the caller's list unchanged. The contains
    // check is case-sensitive, so a setting "arial" beside an installed "Arial" is added as a
    // second entry.
    if (!chosen.isEmpty() && !fonts.contains(chosen))
        fonts.append(chosen);
    std::sort(fonts.begin(), fonts.end(), CaseBlindLess);
    box->clear();
    box->addItems(fonts);
    // An empty setting leaves no family selected (index -1).
    box->setCurrentIndex(chosen.isEmpty() ? -1 : box->findText(chosen, Qt::MatchExactly));
}

void FillSizes(QComboBox* box, const std::string& choice)
{
    box->clear();
    for (const std::string& size : FontSizeTexts())
        box->addItem(QString::fromStdString(size));
    // An empty choice, or one that is not among the size texts, leaves no size selected, because
    // findText gives -1.
    box->setCurrentIndex(choice.empty() ? -1 : box->findText(QString::fromStdString(choice), Qt::MatchExactly));
}

std::vector<bool> Ticks(const QListWidget* list)
{
    std::vector<bool> ticked;
    // Together with Texts, this gives two vectors of equal length whose i-th entries describe the
    // same item.
    for (int i = 0; i < list->count(); ++i)
        ticked.push_back(list->item(i)->checkState() == Qt::Checked);
    return ticked;
}

std::vector<std::string> Texts(const QListWidget* list)
{
    std::vector<std::string> texts;
    for (int i = 0; i < list->count(); ++i)
        texts.push_back(list->item(i)->text().toStdString());
    return texts;
}

} // namespace

QStringList InstalledFontFamilies()
{
    QStringList fonts;
    for (const QString& family : QFontDatabase::families()) {
        // Private families are left out. A family that the database lists twice appears only once.
        if (!QFontDatabase::isPrivateFamily(family) && !fonts.contains(family))
            fonts.append(family);
    }
    return fonts;
}

ReportDefaultsTab::ReportDefaultsTab(ShellServices& shell, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tabReports"));
    auto* layout = new QGridLayout(this);

    auto* left = new QVBoxLayout;
    left->addWidget(Caption(this, "lblDefaultReportGroups", tr("Default Group Report Components")));
    groupList_ = ComponentBox(this, "lstGroupReportComp");
    left->addWidget(groupList_, 3);
    left->addWidget(Caption(this, "lblDefaultHerdReportComponents", tr("Default Herd Report Components")));
    herdList_ = ComponentBox(this, "lstHerdReportComp");
    left->addWidget(herdList_, 1);

    auto* fonts = new QGroupBox(tr("Fonts"), this);
    fonts->setObjectName(QStringLiteral("fraFonts"));
    auto* fontGrid = new QGridLayout(fonts);
    headerFont_ = ChoiceBox(fonts, "cboHeaderFont");
    headerFontSize_ = ChoiceBox(fonts, "cboHeaderFontSize");
    bodyFont_ = ChoiceBox(fonts, "cboBodyFont");
    bodyFontSize_ = ChoiceBox(fonts, "cboBodyFontSize");
    fontGrid->addWidget(Caption(fonts, "lblHeaderFooterFont", tr("Header / Footer")), 0, 0, 1, 2);
    fontGrid->addWidget(headerFont_, 1, 0);
    fontGrid->addWidget(headerFontSize_, 1, 1);
    fontGrid->addWidget(Caption(fonts, "lblBodyFont", tr("Body")), 2, 0, 1, 2);
    fontGrid->addWidget(bodyFont_, 3, 0);
    fontGrid->addWidget(bodyFontSize_, 3, 1);
    fontGrid->setColumnStretch(0, 1);
    left->addWidget(fonts);

    auto* zoomGrid = new QGridLayout;
    zoom_ = ChoiceBox(this, "cboZoom");
    zoom_->setEditable(true);
    zoom_->setInsertPolicy(QComboBox::NoInsert);
    for (const char* text : kZoomTexts)
        zoom_->addItem(QString::fromLatin1(text));
    zoomMode_ = ChoiceBox(this, "cboZoomMode");
    for (const char* text : kZoomModeTexts)
        zoomMode_->addItem(QString::fromLatin1(text));
    zoomGrid->addWidget(Caption(this, "lblZoom", tr("Default Zoom Setting")), 0, 0);
    zoomGrid->addWidget(zoom_, 0, 1);
    zoomGrid->addWidget(Caption(this, "lblZoomMode", tr("Default Zoom Mode")), 1, 0);
    zoomGrid->addWidget(zoomMode_, 1, 1);
    left->addLayout(zoomGrid);
    layout->addLayout(left, 0, 0);

    auto* headers = new QGroupBox(tr("Headers and Footers"), this);
    headers->setObjectName(QStringLiteral("fraHeadersAndFooters"));
    auto* headerLayout = new QVBoxLayout(headers);
    headerFooter_ = new HeaderFooterBoxes(Qt::Vertical, shell, headers);
    headerLayout->addWidget(headerFooter_);
    showReportOptions_ = new QCheckBox(QString::fromLatin1(kShowReportOptionsCaption), headers);
    showReportOptions_->setObjectName(QStringLiteral("chkShowReportOptions"));
    // Right-to-left places the caption on the left of the box.
    showReportOptions_->setLayoutDirection(Qt::RightToLeft); // the caption left of the box
    headerLayout->addSpacing(12);
    headerLayout->addWidget(showReportOptions_);
    headerLayout->addStretch();
    layout->addWidget(headers, 0, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);

    // Only what the user does counts as a change.
    const ControlSite controls = PlainSite(*this, shell);
    for (QListWidget* list : {groupList_, herdList_}) {
        ConnectSignal(controls, *list, &QListWidget::itemChanged, "lstReportComp_Click", [this] {
            // itemChanged also fires when fillList sets each check state; the flag keeps those
            // from counting as user changes.
            if (!filling_)
                emit changed();
        });
    }
    for (QComboBox* box : {headerFont_, headerFontSize_, bodyFont_, bodyFontSize_, zoom_, zoomMode_})
        ConnectSignal(controls, *box, &QComboBox::activated, "cboReportDefault_Click", [this] { emit changed(); });
    // A typed zoom counts once typed: half a number is no zoom to keep.
    connect(zoom_->lineEdit(), &QLineEdit::editingFinished, this, &ReportDefaultsTab::changed);
    connect(headerFooter_, &HeaderFooterBoxes::edited, this, &ReportDefaultsTab::changed);
    ConnectSignal(controls, *showReportOptions_, &QCheckBox::clicked, "chkShowReportOptions_Click",
                  [this] { emit changed(); });
}

void ReportDefaultsTab::fillList(QListWidget* list, const ComponentList& components)
{
    // The flag stays true while the items are added and their check states set, then clears.
    filling_ = true;
    list->clear();
    for (std::size_t i = 0; i < components.items.size(); ++i) {
        auto* item = new QListWidgetItem(QString::fromStdString(components.items[i]), list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // A ticks vector shorter than the items leaves the extra items unchecked. For example,
        // five items and three ticks leave items 3 and 4 unchecked.
        item->setCheckState(i < components.ticked.size() && components.ticked[i] ? Qt::Checked : Qt::Unchecked);
    }
    filling_ = false;
}

void ReportDefaultsTab::showGroupComponents(const ComponentList& list)
{
    fillList(groupList_, list);
}

void ReportDefaultsTab::setUp(const ReportDefaultValues& values, const QStringList& fonts)
{
    // The filling here raises no changed signal: the lists are guarded by filling_,
    // setCurrentIndex does not fire activated, and setChecked does not fire clicked.
    fillList(groupList_, values.groupComponents);
    fillList(herdList_, values.herdComponents);
    FillFonts(headerFont_, fonts, values.headerFont);
    FillSizes(headerFontSize_, values.headerFontSize);
    FillFonts(bodyFont_, fonts, values.bodyFont);
    FillSizes(bodyFontSize_, values.bodyFontSize);
    headerFooter_->setTexts(values.headerFooter);
    // The zoom is set as text, so a value that is not among kZoomTexts still shows.
    zoom_->setEditText(QString::fromStdString(values.zoom));
    zoomMode_->setCurrentIndex(values.zoomMode);
    showReportOptions_->setChecked(values.showReportOptions);
}

ReportDefaultValues ReportDefaultsTab::values() const
{
    ReportDefaultValues values;
    values.groupComponents = {Texts(groupList_), Ticks(groupList_)};
    values.herdComponents = {Texts(herdList_), Ticks(herdList_)};
    values.headerFont = headerFont_->currentText().toStdString();
    values.headerFontSize = headerFontSize_->currentText().toStdString();
    values.bodyFont = bodyFont_->currentText().toStdString();
    values.bodyFontSize = bodyFontSize_->currentText().toStdString();
    values.headerFooter = headerFooter_->texts();
    // On the editable box, currentText is the edit text, so a typed zoom is read back as typed.
    values.zoom = zoom_->currentText().toStdString();
    // -1 when no mode is selected.
    values.zoomMode = zoomMode_->currentIndex();
    values.showReportOptions = showReportOptions_->isChecked();
    return values;
}

} // namespace zorv
