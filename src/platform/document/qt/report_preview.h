// The on-screen preview of a laid-out report: pages drawn by our own
// painter, each in its own orientation, with zoom and page navigation.
#pragma once

#include "platform/document/preview_zoom.h"

#include <QAbstractScrollArea>
#include <QWidget>

#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QSpinBox;
class QToolButton;

namespace zorv {

struct LaidOutDocument;

// The zoom modes of the options screen, in its order.
enum class ZoomMode { Percentage = 0, Thumbnail = 1, TwoPages = 2, WholePage = 3, PageWidth = 4, Stretch = 5 };

// The scrolling page area alone.
class ReportPageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit ReportPageView(QWidget* parent = nullptr);

    void setDocument(std::shared_ptr<const LaidOutDocument> doc);
    const LaidOutDocument* document() const { return doc_.get(); }

    int zoomPercent() const { return zoom_; }
    void setZoomPercent(int percent);
    ZoomMode zoomMode() const { return mode_; }
    void setZoomMode(ZoomMode mode);

    // The page shown at the top of the view (from 1; 0 without pages).
    int currentPage() const;
    void showPage(int page);

    // Scale from twips to view pixels under the zoom in force.
    double scaleX() const { return scaleX_; }

signals:
    void currentPageChanged(int page);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void relayout();
    int columns() const;

    std::shared_ptr<const LaidOutDocument> doc_;
    int zoom_ = 100;
    ZoomMode mode_ = ZoomMode::Percentage;
    double scaleX_ = 1;
    double scaleY_ = 1;
    std::vector<QRectF> pageRects_; // in content pixels
    QSizeF contentSize_;
    int lastReportedPage_ = 0;
};

// The page view under a bar of page and zoom controls.
class ReportPreview : public QWidget {
    Q_OBJECT
public:
    explicit ReportPreview(QWidget* parent = nullptr);

    void setDocument(std::shared_ptr<const LaidOutDocument> doc);
    ReportPageView* view() const { return view_; }

    void setZoomPercent(int percent) { view_->setZoomPercent(percent); syncZoomBox(); }
    void setZoomMode(ZoomMode mode) { view_->setZoomMode(mode); syncZoomBox(); }
    int currentPage() const { return view_->currentPage(); }
    void showPage(int page) { view_->showPage(page); }

private:
    void syncPageControls();
    void syncZoomBox();

    ReportPageView* view_;
    QToolButton* first_;
    QToolButton* previous_;
    QSpinBox* page_;
    QLabel* pageCount_;
    QToolButton* next_;
    QToolButton* last_;
    QComboBox* zoom_;
};

} // namespace zorv
