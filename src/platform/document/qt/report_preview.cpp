/*
 * Shows a laid-out report on screen. ReportPageView works out a scale from the zoom mode, lays the
 * pages out as rectangles in rows, and paints each visible page through PaintPage at that scale,
 * offset by its scroll bars. ReportPreview puts a bar of page buttons, a page number box and a
 * zoom box above it. The view reports page changes through currentPageChanged, and the bar drives
 * the view through showPage, setZoomPercent and setZoomMode. Every change of document, zoom or
 * size runs relayout first, since pageRects_ and the scales hold the positions that showing and
 * painting both use.
 */
#include "platform/document/qt/report_preview.h"

#include "platform/document/layout/laid_out_document.h"
#include "platform/document/qt/page_painter.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace zorv {

namespace {

constexpr double kGap = 16;           // pixels around and between pages
// Thumbnails are 15% of the size the page has on screen at 100%.
constexpr double kThumbnailZoom = 0.15;

} // namespace

// --- ReportPageView ---

ReportPageView::ReportPageView(QWidget* parent) : QAbstractScrollArea(parent)
{
    // Strong focus lets the paging keys reach keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills the whole viewport itself, so Qt's own fill is not needed.
    viewport()->setAutoFillBackground(false);
    // Scrolling reports a page only when the current page changes; lastReportedPage_ keeps a
    // scroll within one page from emitting again.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        const int page = currentPage();
        if (page != lastReportedPage_) {
            lastReportedPage_ = page;
            emit currentPageChanged(page);
        }
    });
}

void ReportPageView::setDocument(std::shared_ptr<const LaidOutDocument> doc)
{
    doc_ = std::move(doc);
    // relayout comes first because currentPage and the scroll ranges read the new page rectangles.
    // The signal is always emitted, so the controls pick up the new page count even when the page
    // number stays the same.
    relayout();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    lastReportedPage_ = currentPage();
    emit currentPageChanged(lastReportedPage_);
}

void ReportPageView::setZoomPercent(int percent)
{
    // The current page is read before relayout, because the new scale moves every page and the
    // view then scrolls back to the page it showed.
    const int page = currentPage();
    zoom_ = std::clamp(percent, kLeastZoomPercent, kMostZoomPercent);
    mode_ = ZoomMode::Percentage;
    relayout();
    showPage(page);
}

void ReportPageView::setZoomMode(ZoomMode mode)
{
    const int page = currentPage();
    mode_ = mode;
    relayout();
    showPage(page);
}

// Two Pages gives two columns, and every other mode except Thumbnail gives one. Thumbnail fits as
// many of the widest page as the viewport takes. At 96 dpi a 12240-twip page is 122.4 px plus the
// 16 px gap, so an 800 px viewport gives (800-16)/138.4, which is 5 columns. There is always at
// least one column.
int ReportPageView::columns() const
{
    if (mode_ == ZoomMode::TwoPages)
        return 2;
    if (mode_ != ZoomMode::Thumbnail || doc_ == nullptr || doc_->pages.empty())
        return 1;
    double widest = 0;
    for (const LaidOutPage& page : doc_->pages)
        widest = std::max<double>(widest, page.width);
    const double pageWidth = widest * scaleX_ + kGap;
    return std::max(1, static_cast<int>((viewport()->width() - kGap) / pageWidth));
}

void ReportPageView::relayout()
{
    pageRects_.clear();
    contentSize_ = QSizeF();
    if (doc_ == nullptr || doc_->pages.empty()) {
        horizontalScrollBar()->setRange(0, 0);
        verticalScrollBar()->setRange(0, 0);
        viewport()->update();
        return;
    }
    double widest = 0;
    double tallest = 0;
    for (const LaidOutPage& page : doc_->pages) {
        widest = std::max<double>(widest, page.width);
        tallest = std::max<double>(tallest, page.height);
    }
    // Screen pixels per twip. At 96 dpi this is 96/1440, so at 100% a 12240-twip page is 816 px
    // wide.
    const double screen = logicalDpiX() / 1440.0;
    // Held at 1 or more, so the fitted scales stay positive in a viewport smaller than the gaps.
    const double vw = std::max(1.0, viewport()->width() - 2 * kGap);
    const double vh = std::max(1.0, viewport()->height() - 2 * kGap);
    switch (mode_) {
    case ZoomMode::Percentage:
        scaleX_ = scaleY_ = zoom_ / 100.0 * screen;
        break;
    case ZoomMode::Thumbnail:
        scaleX_ = scaleY_ = kThumbnailZoom * screen;
        break;
    case ZoomMode::TwoPages:
        // Fits two of the widest pages, with a gap between them, across the viewport, and the
        // tallest page down it.
        scaleX_ = scaleY_ = std::min((vw - kGap) / (2 * widest), vh / tallest);
        break;
    case ZoomMode::WholePage:
        scaleX_ = scaleY_ = std::min(vw / widest, vh / tallest);
        break;
    case ZoomMode::PageWidth:
        scaleX_ = scaleY_ = vw / widest;
        break;
    case ZoomMode::Stretch:
        // Stretch scales width and height apart, so the pages' proportions are not kept.
        scaleX_ = vw / widest;
        scaleY_ = vh / tallest;
        break;
    }

    const int cols = columns();
    const int count = static_cast<int>(doc_->pages.size());
    double y = kGap;
    double contentWidth = 0;
    // Pages are laid out row by row, cols at a time. Each row is as high as its tallest page and
    // is centred when narrower than the viewport; otherwise it starts one gap in from the left.
    for (int first = 0; first < count; first += cols) {
        const int last = std::min(count, first + cols);
        double rowWidth = 0;
        double rowHeight = 0;
        for (int i = first; i < last; ++i) {
            rowWidth += doc_->pages[i].width * scaleX_ + (i > first ? kGap : 0);
            rowHeight = std::max(rowHeight, doc_->pages[i].height * scaleY_);
        }
        contentWidth = std::max(contentWidth, rowWidth + 2 * kGap);
        double x = std::max(kGap, (viewport()->width() - rowWidth) / 2);
        for (int i = first; i < last; ++i) {
            const QSizeF size(doc_->pages[i].width * scaleX_, doc_->pages[i].height * scaleY_);
            pageRects_.emplace_back(QPointF(x, y), size);
            x += size.width() + kGap;
        }
        y += rowHeight + kGap;
    }
    // The content is never narrower than the viewport, and each scroll range is the content size
    // less the viewport size, or 0.
    contentSize_ = QSizeF(std::max<double>(contentWidth, viewport()->width()), y);
    horizontalScrollBar()->setRange(0, std::max(0, static_cast<int>(std::ceil(contentSize_.width())) -
                                                       viewport()->width()));
    verticalScrollBar()->setRange(0, std::max(0, static_cast<int>(std::ceil(contentSize_.height())) -
                                                     viewport()->height()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(40);
    viewport()->update();
}

// Returns the first page, numbered from 1, whose bottom lies below the top of the view, so a page
// counts as current while any part of it shows at the top. With no pages it returns 0.
int ReportPageView::currentPage() const
{
    if (pageRects_.empty())
        return 0;
    const double top = verticalScrollBar()->value() + kGap;
    for (std::size_t i = 0; i < pageRects_.size(); ++i) {
        if (pageRects_[i].bottom() > top)
            return static_cast<int>(i) + 1;
    }
    return static_cast<int>(pageRects_.size());
}

void ReportPageView::showPage(int page)
{
    if (pageRects_.empty())
        return;
    // Out-of-range numbers are clamped, so Page Up on page 1 and Page Down on the last page stay
    // where they are.
    page = std::clamp(page, 1, static_cast<int>(pageRects_.size()));
    const QRectF& rect = pageRects_[static_cast<std::size_t>(page - 1)];
    // The page's top is placed one gap below the top edge. The view scrolls sideways only when the
    // page is not wholly in view across.
    verticalScrollBar()->setValue(static_cast<int>(rect.top() - kGap));
    if (rect.right() - horizontalScrollBar()->value() > viewport()->width() ||
        rect.left() < horizontalScrollBar()->value())
        horizontalScrollBar()->setValue(static_cast<int>(rect.left() - kGap));
    viewport()->update();
}

void ReportPageView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    // The dark fill is the backdrop around the pages. Pages outside the visible area are not
    // painted.
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Dark));
    if (doc_ == nullptr)
        return;
    const QPointF scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QRectF visible(scroll, QSizeF(viewport()->size()));
    painter.setRenderHint(QPainter::Antialiasing);
    for (std::size_t i = 0; i < pageRects_.size(); ++i) {
        if (!pageRects_[i].intersects(visible))
            continue;
        const QRectF rect = pageRects_[i].translated(-scroll);
        // A translucent shadow 3 px below and to the right of the page.
        painter.fillRect(rect.translated(3, 3), QColor(0, 0, 0, 60));
        painter.fillRect(rect, Qt::white);
        painter.save();
        // Clipped to the page and moved to its corner, then scaled, so PaintPage draws in twips.
        painter.setClipRect(rect);
        painter.translate(rect.topLeft());
        painter.scale(scaleX_, scaleY_);
        PaintPage(painter, *doc_, static_cast<int>(i));
        painter.restore();
    }
}

// The fitted modes refit and return to the page shown. Percentage keeps its scale and only
// re-centres the rows, so its scroll position is left alone.
void ReportPageView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    const int page = currentPage();
    relayout();
    if (mode_ != ZoomMode::Percentage)
        showPage(page);
}

// Nothing is moved here; paintEvent reads the scroll bar values, so a repaint is enough.
void ReportPageView::scrollContentsBy(int, int)
{
    viewport()->update();
}

void ReportPageView::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // Away from Percentage the step starts from the scale now shown. A scaleX_ of 0.0533 at 96
        // dpi reads as 80%, so a wheel notch up gives 90% and switches to Percentage.
        const int base = mode_ == ZoomMode::Percentage ? zoom_ : static_cast<int>(scaleX_ * 1440.0 / logicalDpiX() * 100);
        setZoomPercent(base + (event->angleDelta().y() > 0 ? 10 : -10));
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

void ReportPageView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    // The keys page through the document with showPage, which clamps at either end.
    case Qt::Key_PageDown:
        showPage(currentPage() + 1);
        break;
    case Qt::Key_PageUp:
        showPage(currentPage() - 1);
        break;
    case Qt::Key_Home:
        showPage(1);
        break;
    case Qt::Key_End:
        showPage(static_cast<int>(pageRects_.size()));
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}

// --- ReportPreview ---

namespace {

struct ZoomChoice {
    const char* text;
    ZoomMode mode;
    int percent;
};
// The entries are listed in the zoom box's order, so an item's index is its index here.
constexpr ZoomChoice kZoomChoices[] = {
    {"Thumbnail", ZoomMode::Thumbnail, 0}, {"Two Pages", ZoomMode::TwoPages, 0},
    {"Whole Page", ZoomMode::WholePage, 0}, {"Page Width", ZoomMode::PageWidth, 0},
    {"Stretch", ZoomMode::Stretch, 0},     {"50%", ZoomMode::Percentage, 50},
    {"75%", ZoomMode::Percentage, 75},     {"100%", ZoomMode::Percentage, 100},
    {"150%", ZoomMode::Percentage, 150},   {"200%", ZoomMode::Percentage, 200},
};

QToolButton* NavigationButton(QWidget* parent, const char* name, Qt::ArrowType arrow, const QString& tip)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setArrowType(arrow);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    return button;
}

} // namespace

ReportPreview::ReportPreview(QWidget* parent) : QWidget(parent), view_(new ReportPageView(this))
{
    first_ = NavigationButton(this, "cmdFirstPage", Qt::UpArrow, tr("First page"));
    previous_ = NavigationButton(this, "cmdPreviousPage", Qt::LeftArrow, tr("Previous page"));
    next_ = NavigationButton(this, "cmdNextPage", Qt::RightArrow, tr("Next page"));
    last_ = NavigationButton(this, "cmdLastPage", Qt::DownArrow, tr("Last page"));
    page_ = new QSpinBox(this);
    page_->setObjectName(QStringLiteral("spnPreviewPage"));
    // With keyboard tracking off, the view moves only when editing of the number ends, not at each
    // digit typed.
    page_->setKeyboardTracking(false);
    pageCount_ = new QLabel(this);
    zoom_ = new QComboBox(this);
    zoom_->setObjectName(QStringLiteral("cboPreviewZoom"));
    for (const ZoomChoice& choice : kZoomChoices)
        zoom_->addItem(QString::fromLatin1(choice.text));

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 2, 4, 2);
    bar->addWidget(first_);
    bar->addWidget(previous_);
    bar->addWidget(page_);
    bar->addWidget(pageCount_);
    bar->addWidget(next_);
    bar->addWidget(last_);
    bar->addStretch(1);
    bar->addWidget(new QLabel(tr("Zoom:"), this));
    bar->addWidget(zoom_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(view_, 1);

    connect(first_, &QToolButton::clicked, this, [this] { view_->showPage(1); });
    connect(previous_, &QToolButton::clicked, this, [this] { view_->showPage(view_->currentPage() - 1); });
    connect(next_, &QToolButton::clicked, this, [this] { view_->showPage(view_->currentPage() + 1); });
    connect(last_, &QToolButton::clicked, this, [this] {
        // With no document the request is for page 0, and showPage does nothing when there are no
        // pages.
        view_->showPage(view_->document() ? static_cast<int>(view_->document()->pages.size()) : 0);
    });
    connect(page_, &QSpinBox::valueChanged, this, [this](int page) {
        // A page that is already current is not scrolled to again, so a view partway through that
        // page keeps its position.
        if (page != view_->currentPage())
            view_->showPage(page);
    });
    connect(view_, &ReportPageView::currentPageChanged, this, [this] { syncPageControls(); });
    connect(zoom_, &QComboBox::activated, this, [this](int index) {
        const ZoomChoice& choice = kZoomChoices[index];
        if (choice.mode == ZoomMode::Percentage)
            view_->setZoomPercent(choice.percent);
        else
            view_->setZoomMode(choice.mode);
    });
    syncPageControls();
    syncZoomBox();
}

void ReportPreview::setDocument(std::shared_ptr<const LaidOutDocument> doc)
{
    view_->setDocument(std::move(doc));
    syncPageControls();
}

void ReportPreview::syncPageControls()
{
    const int count = view_->document() ? static_cast<int>(view_->document()->pages.size()) : 0;
    const int current = view_->currentPage();
    // The blocker stops the value set here from coming back as valueChanged and scrolling the
    // view.
    const QSignalBlocker block(page_);
    // With no pages the range is 0 to 0. Each pair of buttons is enabled only when there is a page
    // in its direction.
    page_->setRange(count == 0 ? 0 : 1, count);
    page_->setValue(current);
    pageCount_->setText(tr("of %1").arg(count));
    first_->setEnabled(current > 1);
    previous_->setEnabled(current > 1);
    next_->setEnabled(current < count);
    last_->setEnabled(current < count);
}

void ReportPreview::syncZoomBox()
{
    const QSignalBlocker block(zoom_);
    // Picks the entry with the view's mode, and for Percentage also its percent.
    int index = -1;
    for (int i = 0; i < static_cast<int>(std::size(kZoomChoices)); ++i) {
        const ZoomChoice& choice = kZoomChoices[i];
        if (choice.mode == view_->zoomMode() &&
            (choice.mode != ZoomMode::Percentage || choice.percent == view_->zoomPercent()))
            index = i;
    }
    if (index < 0) {
        // A percentage the list does not hold (60% from the settings) shows
        // as the box's text.
        zoom_->setCurrentIndex(-1);
        zoom_->setPlaceholderText(QString::number(view_->zoomPercent()) + "%");
    } else {
        zoom_->setCurrentIndex(index);
    }
}

} // namespace zorv
