// The Options screen's Reports tab: the default group and herd report
// components (lists of ticked items from the one component table), the
// fonts of the header and footer and of the body with their sizes, the
// default zoom and zoom mode of the preview, the header and footer items,
// and whether the header and footer dialog comes before every report.
#pragma once

#include "screens/options/report_defaults_view.h"

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QListWidget;

namespace zorv {

class HeaderFooterBoxes;
class ShellServices;

class ReportDefaultsTab : public QWidget {
    Q_OBJECT

  public:
    explicit ReportDefaultsTab(ShellServices& shell, QWidget* parent = nullptr);

    // Fills every control; fonts are the families to offer (sorted here).
    void setUp(const ReportDefaultValues& values, const QStringList& fonts);
    ReportDefaultValues values() const;
    // Fills the group list alone (a new solution level).
    void showGroupComponents(const ComponentList& list);

    QListWidget* groupList() const { return groupList_; }
    QListWidget* herdList() const { return herdList_; }
    QComboBox* headerFont() const { return headerFont_; }
    QComboBox* headerFontSize() const { return headerFontSize_; }
    QComboBox* bodyFont() const { return bodyFont_; }
    QComboBox* bodyFontSize() const { return bodyFontSize_; }
    QComboBox* zoom() const { return zoom_; }
    QComboBox* zoomMode() const { return zoomMode_; }
    HeaderFooterBoxes& headerFooter() const { return *headerFooter_; }
    QCheckBox* showReportOptions() const { return showReportOptions_; }

  signals:
    void changed();

  private:
    void fillList(QListWidget* list, const ComponentList& components);

    QListWidget* groupList_ = nullptr;
    QListWidget* herdList_ = nullptr;
    QComboBox* headerFont_ = nullptr;
    QComboBox* headerFontSize_ = nullptr;
    QComboBox* bodyFont_ = nullptr;
    QComboBox* bodyFontSize_ = nullptr;
    QComboBox* zoom_ = nullptr;
    QComboBox* zoomMode_ = nullptr;
    HeaderFooterBoxes* headerFooter_ = nullptr;
    QCheckBox* showReportOptions_ = nullptr;
    bool filling_ = false;
};

// The font families installed, for the font boxes.
QStringList InstalledFontFamilies();

} // namespace zorv
