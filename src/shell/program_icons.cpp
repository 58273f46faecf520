/*
 * Draws each of the program's pictures with QPainter in a 32 x 32 unit box, so one drawing serves
 * every pixel size. Small helpers (page, disk, pencil, badge, arrow, animal head, shaded circle,
 * centred glyph) are combined by one paint function per key. PainterFor maps a key to its paint
 * function, and IconFrom wraps that function in PaintedIconEngine, which renders each requested
 * side once and caches it. Render sets antialiasing and the scale from 32 units to the target size
 * before any paint function runs. The banner is the exception: it is painted directly at its own
 * width and height.
 */
#include "shell/program_icons.h"

#include "shell/widget_twips.h"

#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QtMath>

#include <algorithm>
#include <functional>
#include <map>

namespace zorv {
namespace {

using Painter = std::function<void(QPainter&)>;

// Shared palette. kOutline is also the pen colour of every stroke made through Outline().
const QColor kOutline(0x3c, 0x44, 0x4c);
const QColor kPaper(0xfb, 0xfb, 0xf8);
const QColor kGreen(0x3f, 0x8f, 0x3a);
const QColor kLightGreen(0x8c, 0xc6, 0x5a);
const QColor kBlue(0x2f, 0x6f, 0xb8);
const QColor kAmber(0xe8, 0xa8, 0x30);
const QColor kBrown(0x8a, 0x5a, 0x36);
const QColor kRed(0xc8, 0x3a, 0x32);

// Round caps and joins. The width is in box units, so it scales with the icon: at 16 pixels the
// default 1.6 is drawn 0.8 pixels wide.
QPen Outline(qreal width = 1.6)
{
    return QPen(kOutline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A page with a folded corner, in the 32 x 32 box.
void Page(QPainter& p, const QRectF& r)
{
    // The outline runs clockwise from the top-left corner and cuts off the top-right corner on a
    // diagonal. The fold is 30% of the width, so PaintNew's 18-wide page gets a 5.4-unit fold.
    QPainterPath page;
    const qreal fold = r.width() * 0.3;
    page.moveTo(r.left(), r.top());
    page.lineTo(r.right() - fold, r.top());
    page.lineTo(r.right(), r.top() + fold);
    page.lineTo(r.right(), r.bottom());
    page.lineTo(r.left(), r.bottom());
    page.closeSubpath();
    p.setPen(Outline());
    p.setBrush(kPaper);
    p.drawPath(page);
    // The turned-down triangle is a second path drawn over the cut with the same pen, so its two
    // inner edges show as the fold.
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    p.setBrush(QColor(0xdd, 0xdd, 0xd6));
    p.drawPath(corner);
}

// Draws count grey strokes from top down, gap apart. PaintNew's call gives three lines at y 13, 17
// and 21.
void TextLines(QPainter& p, qreal left, qreal right, qreal top, int count, qreal gap)
{
    p.setPen(QPen(QColor(0x8a, 0x94, 0x9e), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(left, top + i * gap), QPointF(right, top + i * gap));
}

// Every part is placed as a fraction of r, so the disk scales with its rectangle. The parts are a
// rounded blue body, a paper label from 50% to 92% of the height, a grey shutter on the top 30%,
// and a dark slot inside the shutter.
void Disk(QPainter& p, const QRectF& r)
{
    QPainterPath body;
    body.addRoundedRect(r, 2.5, 2.5);
    p.setPen(Outline());
    p.setBrush(kBlue);
    p.drawPath(body);
    p.setBrush(kPaper);
    p.drawRect(
        QRectF(r.left() + r.width() * 0.2, r.top() + r.height() * 0.5, r.width() * 0.6, r.height() * 0.42));
    p.setBrush(QColor(0xc9, 0xd3, 0xde));
    p.drawRect(QRectF(r.left() + r.width() * 0.28, r.top() + 1.5, r.width() * 0.44, r.height() * 0.3));
    p.setBrush(kOutline);
    p.drawRect(QRectF(r.left() + r.width() * 0.56, r.top() + 3.5, r.width() * 0.1, r.height() * 0.18));
}

// The pencil is built with its point at the origin and its body along +x, then rotated about tip.
// A negative angle turns the body up and to the right. save/restore keep this translation and
// rotation out of later drawing. The body is 5.2 units thick, and its last 3 units are the red
// end.
void Pencil(QPainter& p, QPointF tip, qreal length, qreal angleDegrees)
{
    p.save();
    p.translate(tip);
    p.rotate(angleDegrees);
    QPainterPath body;
    body.moveTo(0, 0);
    body.lineTo(4, -2.6);
    body.lineTo(length, -2.6);
    body.lineTo(length, 2.6);
    body.lineTo(4, 2.6);
    body.closeSubpath();
    p.setPen(Outline(1.3));
    p.setBrush(kAmber);
    p.drawPath(body);
    p.setBrush(QColor(0xf2, 0xd8, 0xb0));
    QPainterPath point;
    point.moveTo(0, 0);
    point.lineTo(4, -2.6);
    point.lineTo(4, 2.6);
    point.closeSubpath();
    p.drawPath(point);
    p.setBrush(kRed);
    p.drawRect(QRectF(length - 3, -2.6, 3, 5.2));
    p.restore();
}

// A disc of radius 6.5 with a white rim and a white plus whose arms are 3.2 long. It is drawn over
// whatever is already there.
void Badge(QPainter& p, QPointF centre, const QColor& colour)
{
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(colour);
    p.drawEllipse(centre, 6.5, 6.5);
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre + QPointF(-3.2, 0), centre + QPointF(3.2, 0));
    p.drawLine(centre + QPointF(0, -3.2), centre + QPointF(0, 3.2));
}

// The head strokes start at to and point back toward from. line runs from to back to from, and
// each copy keeps that start, is cut to 2.4 times the pen width and is turned 35 degrees to one
// side. A width of 3 gives head strokes 7.2 units long.
void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour, qreal width)
{
    QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.drawLine(from, to);
    const QLineF line(to, from);
    const qreal head = width * 2.4;
    QLineF left = line;
    left.setLength(head);
    left.setAngle(line.angle() + 35);
    QLineF right = line;
    right.setLength(head);
    right.setAngle(line.angle() - 35);
    p.drawLine(left);
    p.drawLine(right);
}

void PaintNew(QPainter& p)
{
    // A page with text lines and a green plus badge over its lower-right corner.
    Page(p, QRectF(6, 3, 18, 24));
    TextLines(p, 9.5, 18, 13, 3, 4);
    Badge(p, QPointF(23, 24), kGreen);
}

void PaintOpen(QPainter& p)
{
    // The folder's back has a raised tab along its top. The front is a slanted flap shaded top to
    // bottom, from y 15 to 26, from light yellow to amber.
    QPainterPath back;
    back.moveTo(3, 8);
    back.lineTo(11, 8);
    back.lineTo(13.5, 11);
    back.lineTo(26, 11);
    back.lineTo(26, 26);
    back.lineTo(3, 26);
    back.closeSubpath();
    p.setPen(Outline());
    p.setBrush(QColor(0xc9, 0x8a, 0x22));
    p.drawPath(back);
    QPainterPath front;
    front.moveTo(7, 15);
    front.lineTo(30, 15);
    front.lineTo(26, 26);
    front.lineTo(3, 26);
    front.closeSubpath();
    QLinearGradient fill(0, 15, 0, 26);
    fill.setColorAt(0, QColor(0xf6, 0xc8, 0x5a));
    fill.setColorAt(1, kAmber);
    p.setBrush(fill);
    p.drawPath(front);
}

void PaintSave(QPainter& p)
{
    Disk(p, QRectF(4, 4, 24, 24));
}

void PaintSaveAs(QPainter& p)
{
    // The disk is made smaller and moved up-left. The pencil's tip sits at (15, 29), and at -45
    // degrees its body runs up and to the right across the disk.
    Disk(p, QRectF(3, 3, 21, 21));
    Pencil(p, QPointF(15, 29), 16, -45);
}

void PaintParameters(QPainter& p)
{
    // Three slider tracks at y 8, 16 and 24, with knobs at x 20, 10 and 16. Each knob is a 6 x 9
    // rectangle centred on its track; the middle one is green and the other two blue.
    const qreal ys[] = {8, 16, 24};
    const qreal knobs[] = {20, 10, 16};
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(kOutline, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, ys[i]), QPointF(28, ys[i]));
        p.setPen(Outline(1.4));
        p.setBrush(i == 1 ? kGreen : kBlue);
        p.drawRoundedRect(QRectF(knobs[i] - 3, ys[i] - 4.5, 6, 9), 2, 2);
    }
}

void PaintFeeds(QPainter& p)
{
    // An ear of grain on its stalk, with one leaf.
    p.setPen(QPen(kBrown, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 29), QPointF(16, 5));
    p.setPen(Outline(1.1));
    p.setBrush(kAmber);
    // Four pairs of grains, 4.2 units apart from y 7. In each pair, one ellipse is rotated -35
    // degrees on the left of the stalk and one +35 degrees on the right. save/restore reset the
    // transform for each grain.
    for (int i = 0; i < 4; ++i) {
        const qreal y = 7 + i * 4.2;
        p.save();
        p.translate(16, y);
        p.rotate(-35);
        p.drawEllipse(QRectF(-7.5, -2.3, 7, 4.6));
        p.restore();
        p.save();
        p.translate(16, y);
        p.rotate(35);
        p.drawEllipse(QRectF(0.5, -2.3, 7, 4.6));
        p.restore();
    }
    // A single upright grain caps the ear above the top pair.
    p.drawEllipse(QRectF(14, 2, 4, 6));
    QPainterPath leaf;
    leaf.moveTo(16, 27);
    leaf.quadTo(22, 20, 29, 21);
    leaf.quadTo(24, 27, 16, 27);
    p.setBrush(kLightGreen);
    p.setPen(QPen(kGreen, 1.2));
    p.drawPath(leaf);
}

// The head is drawn around the origin and then scaled. The pen width is divided by scale, so the
// outline stays 1.3 box units wide at any scale: 0.85 gives a pen of about 1.53 before scaling.
void Animal(QPainter& p, QPointF at, qreal scale, const QColor& colour)
{
    p.save();
    p.translate(at);
    p.scale(scale, scale);
    // Head seen from the front: ears, face, muzzle and horns.
    p.setPen(Outline(1.3 / scale));
    p.setBrush(colour);
    p.drawEllipse(QRectF(-9, -6, 6, 4));
    p.drawEllipse(QRectF(3, -6, 6, 4));
    QPainterPath face;
    face.moveTo(-5, -7);
    face.quadTo(0, -9, 5, -7);
    face.lineTo(4, 4);
    face.quadTo(0, 6, -4, 4);
    face.closeSubpath();
    p.drawPath(face);
    // The pale muzzle is drawn over the lower face. Then come the two nostrils on it and the two
    // eyes above.
    p.setBrush(QColor(0xf0, 0xc8, 0xb8));
    p.drawEllipse(QRectF(-4.5, 1, 9, 6));
    p.setBrush(kOutline);
    p.drawEllipse(QPointF(-1.8, 4), 0.9, 0.9);
    p.drawEllipse(QPointF(1.8, 4), 0.9, 0.9);
    p.drawEllipse(QPointF(-2.4, -3), 0.9, 0.9);
    p.drawEllipse(QPointF(2.4, -3), 0.9, 0.9);
    p.restore();
}

void PaintGroups(QPainter& p)
{
    // The two smaller heads sit higher at the sides. The full-size light head is drawn last and
    // lower, so it overlaps both.
    Animal(p, QPointF(9, 13), 0.85, QColor(0xc9, 0xa0, 0x7a));
    Animal(p, QPointF(23, 13), 0.85, QColor(0x6b, 0x4a, 0x33));
    Animal(p, QPointF(16, 20), 1.0, QColor(0xf4, 0xf1, 0xea));
}

void PaintInputs(QPainter& p)
{
    const QRectF r(3, 5, 26, 22);
    p.setPen(Outline());
    p.setBrush(kPaper);
    p.drawRect(r);
    p.setBrush(QColor(0xd6, 0xe4, 0xf2));
    p.drawRect(QRectF(r.left(), r.top(), r.width(), 5));
    p.setPen(QPen(QColor(0x9a, 0xa4, 0xae), 1));
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(r.left(), r.top() + 5 + i * 4.25), QPointF(r.right(), r.top() + 5 + i * 4.25));
    for (int i = 1; i < 3; ++i)
        p.drawLine(QPointF(r.left() + i * 26.0 / 3, r.top()), QPointF(r.left() + i * 26.0 / 3, r.bottom()));
    Pencil(p, QPointF(17, 27), 14, -40);
}

void PaintReports(QPainter& p)
{
    // A page with two heading lines over a bar chart. The four bars are 3 wide, placed 4 apart,
    // and stand on y 26 with heights 5, 9, 7 and 12.
    Page(p, QRectF(5, 2, 20, 27));
    TextLines(p, 8.5, 17, 8, 2, 3.5);
    p.setPen(Outline(1.1));
    const qreal heights[] = {5, 9, 7, 12};
    const QColor colours[] = {kBlue, kGreen, kAmber, kRed};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(colours[i]);
        p.drawRect(QRectF(8.5 + i * 4, 26 - heights[i], 3, heights[i]));
    }
}

void PaintOptimizer(QPainter& p)
{
    // Concentric discs are drawn largest first, so each smaller one covers the middle of the one
    // before. The arrow comes from the top-right corner and stops at (15.5, 16.5), just short of
    // the centre (14, 18).
    const QPointF c(14, 18);
    const QColor rings[] = {kRed, kPaper, kRed, kPaper};
    const qreal radii[] = {11, 8, 5, 2.2};
    for (int i = 0; i < 4; ++i) {
        p.setPen(Outline(1.2));
        p.setBrush(rings[i]);
        p.drawEllipse(c, radii[i], radii[i]);
    }
    p.setBrush(kRed);
    p.drawEllipse(c, 2.2, 2.2);
    Arrow(p, QPointF(29, 3), QPointF(15.5, 16.5), kOutline, 1.8);
}

void PaintOptions(QPainter& p)
{
    const QPointF c(16, 16);
    QPainterPath gear;
    const int teeth = 8;
    // Each of the 16 steps adds a chord at one radius spanning 22.5 degrees: 13.5 on even steps
    // for a tooth top, 10.5 on odd steps for a gap. The next step's lineTo joins the two radii,
    // which forms a tooth flank. Subtracting the hole leaves the centre transparent instead of
    // painting over it.
    for (int i = 0; i < teeth * 2; ++i) {
        const qreal angle = M_PI * 2 * i / (teeth * 2);
        const qreal next = M_PI * 2 * (i + 1) / (teeth * 2);
        const qreal r = (i % 2 == 0) ? 13.5 : 10.5;
        const QPointF a = c + QPointF(r * qCos(angle), r * qSin(angle));
        const QPointF b = c + QPointF(r * qCos(next), r * qSin(next));
        if (i == 0)
            gear.moveTo(a);
        else
            gear.lineTo(a);
        gear.lineTo(b);
    }
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(c, 4.5, 4.5);
    p.setPen(Outline(1.3));
    p.setBrush(QColor(0x8c, 0x98, 0xa4));
    p.drawPath(gear.subtracted(hole));
}

void Circle(QPainter& p, const QColor& colour)
{
    // A disc of radius 13 that nearly fills the box. It is lit from (12, 10), up and left of the
    // centre, 40% lighter there, and has a rim 30% darker than the colour.
    QRadialGradient fill(QPointF(12, 10), 18);
    fill.setColorAt(0, colour.lighter(140));
    fill.setColorAt(1, colour);
    p.setPen(QPen(colour.darker(130), 1.4));
    p.setBrush(fill);
    p.drawEllipse(QPointF(16, 16), 13, 13);
}

void Glyph(QPainter& p, const QString& text, qreal pointSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // The size is a pixel size in box units, truncated to an int, so the painter's scale enlarges
    // the text with the icon. The text is centred over the whole 32 x 32 box.
    font.setPixelSize(static_cast<int>(pointSize));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, text);
}

void PaintHelp(QPainter& p)
{
    Circle(p, kBlue);
    Glyph(p, QStringLiteral("?"), 20);
}

void PaintUpdate(QPainter& p)
{
    p.setPen(Outline());
    p.setBrush(QColor(0xc9, 0xd3, 0xde));
    // The tray path is not closed, so its top edge gets no stroke while the fill still covers the
    // implied shape. The green arrow comes down from y 3 and ends inside it at y 22.
    QPainterPath tray;
    tray.moveTo(4, 19);
    tray.lineTo(4, 28);
    tray.lineTo(28, 28);
    tray.lineTo(28, 19);
    p.drawPath(tray);
    Arrow(p, QPointF(16, 3), QPointF(16, 22), kGreen, 3);
}

void PaintWeb(QPainter& p)
{
    Circle(p, kBlue);
    p.setPen(QPen(Qt::white, 1.3));
    p.setBrush(Qt::NoBrush);
    // A narrow ellipse forms the meridian. Three horizontal lines and one vertical line complete
    // the globe over the blue disc.
    p.drawEllipse(QPointF(16, 16), 6, 13);
    p.drawLine(QPointF(3, 16), QPointF(29, 16));
    p.drawLine(QPointF(5, 10), QPointF(27, 10));
    p.drawLine(QPointF(5, 22), QPointF(27, 22));
    p.drawLine(QPointF(16, 3), QPointF(16, 29));
}

void PaintSysinfo(QPainter& p)
{
    p.setPen(Outline());
    p.setBrush(QColor(0x2b, 0x33, 0x3b));
    // A dark bezel around a blue screen, with a stand and foot below it. A bold white "i" is
    // centred in the screen rectangle.
    p.drawRoundedRect(QRectF(3, 4, 26, 18), 2, 2);
    p.setBrush(QColor(0x5c, 0x9c, 0xd8));
    p.drawRect(QRectF(5.5, 6.5, 21, 13));
    p.setBrush(QColor(0x8c, 0x98, 0xa4));
    p.drawRect(QRectF(13, 22, 6, 4));
    p.drawRoundedRect(QRectF(8, 26, 16, 3), 1, 1);
    p.setPen(Qt::white);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setBold(true);
    font.setPixelSize(11);
    p.setFont(font);
    p.drawText(QRectF(5.5, 6.5, 21, 13), Qt::AlignCenter, QStringLiteral("i"));
}

void PaintReturn(QPainter& p)
{
    Circle(p, kGreen);
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath tick;
    // A white tick, drawn as an open path with round joins, on a green disc.
    tick.moveTo(9, 16.5);
    tick.lineTo(14, 21.5);
    tick.lineTo(23, 11);
    p.drawPath(tick);
}

void PaintStart(QPainter& p)
{
    Circle(p, kGreen);
    Arrow(p, QPointF(16, 7), QPointF(16, 24), Qt::white, 3);
}

void PaintStop(QPainter& p)
{
    Circle(p, kRed);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(10.5, 10.5, 11, 11), 1.5, 1.5);
}

void PaintNotepad(QPainter& p)
{
    Page(p, QRectF(5, 3, 19, 25));
    TextLines(p, 8.5, 19, 10, 4, 3.6);
    Pencil(p, QPointF(17, 29), 16, -50);
}

Painter PainterFor(const QString& key)
{
    // Keys are compared exactly, case included, against this fixed table of 19 entries. No match
    // returns an empty std::function, which ProgramIcon tests to return a null QIcon.
    static const std::pair<const char*, void (*)(QPainter&)> painters[] = {
        {"New", PaintNew},
        {"Open", PaintOpen},
        {"Save", PaintSave},
        {"SaveAs", PaintSaveAs},
        {"Parameters", PaintParameters},
        {"Feeds", PaintFeeds},
        {"Groups", PaintGroups},
        {"Inputs", PaintInputs},
        {"Reports", PaintReports},
        {"Optimizer", PaintOptimizer},
        {"Options", PaintOptions},
        {"Help", PaintHelp},
        {"Update", PaintUpdate},
        {"Web", PaintWeb},
        {"Sysinfo", PaintSysinfo},
        {"Return", PaintReturn},
        {"Start", PaintStart},
        {"Stop", PaintStop},
        {"Notepad", PaintNotepad},
    };
    for (const auto& [name, paint] : painters) {
        if (key == QLatin1String(name))
            return paint;
    }
    return {};
}

QPixmap Render(const Painter& paint, int size)
{
    // Draws into a transparent square. The scale size/32 stretches the 32-unit drawing to fill it;
    // 48 pixels gives a factor of 1.5.
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(size / 32.0, size / 32.0);
    paint(p);
    return pixmap;
}

// The sizes an icon offers; each is painted the first time it is asked for,
// so the start-up paints only what the window shows.
constexpr int kIconSizes[] = {16, 24, 32, 48, 64};

// The engine keeps the paint function and a cache of rendered pixmaps keyed by side length. clone
// copies both, so a copied icon starts with whatever its source has already rendered.
class PaintedIconEngine : public QIconEngine {
  public:
    explicit PaintedIconEngine(Painter paint) : paint_(std::move(paint)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Painting goes through pixmap(), so it uses the same cache as direct pixmap requests.
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        // A non-square request is served as a square of the smaller side: 24 x 32 gives a 24-pixel
        // pixmap. A side of zero or less gives a null pixmap.
        const int side = std::min(size.width(), size.height());
        if (side <= 0)
            return {};
        // operator[] inserts a null pixmap on first use, and that null pixmap is what triggers the
        // single render for this side.
        QPixmap& painted = painted_[side];
        if (painted.isNull())
            painted = Render(paint_, side);
        // The disabled look comes from wrapping the cached pixmap in a plain QIcon and letting Qt
        // derive the greyed version. That result is made again on each request, not cached. State
        // is ignored, so On and Off look alike.
        if (mode == QIcon::Disabled)
            return QIcon(painted).pixmap(side, QIcon::Disabled);
        return painted;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        // The same five sizes are reported for every mode and state. Other sizes still render on
        // demand through pixmap().
        QList<QSize> sizes;
        for (int side : kIconSizes)
            sizes.append(QSize(side, side));
        return sizes;
    }

    QIconEngine* clone() const override { return new PaintedIconEngine(*this); }

  private:
    Painter paint_;
    std::map<int, QPixmap> painted_;
};

QIcon IconFrom(const Painter& paint)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new PaintedIconEngine(paint));
}

void PaintEmblem(QPainter& p)
{
    // A green rounded square shaded along its diagonal, with a pale leaf at the lower right. The
    // bold white letter is centred in a rectangle from x 2 to 26, left of the leaf.
    QLinearGradient fill(0, 0, 32, 32);
    fill.setColorAt(0, QColor(0x5a, 0xa8, 0x4a));
    fill.setColorAt(1, QColor(0x2c, 0x6a, 0x2a));
    p.setPen(QPen(QColor(0x24, 0x54, 0x22), 1));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    QPainterPath leaf;
    leaf.moveTo(19, 26);
    leaf.quadTo(21, 15, 29, 12);
    leaf.quadTo(28, 23, 19, 26);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc8, 0xe6, 0x8a));
    p.drawPath(leaf);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(22);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(2, 1, 24, 30), Qt::AlignCenter, QStringLiteral("Z"));
}

} // namespace

QIcon ProgramIcon(const QString& key)
{
    // Each call makes a new engine, so two icons for the same key do not share rendered pixmaps.
    const Painter paint = PainterFor(key);
    return paint ? IconFrom(paint) : QIcon();
}

QToolButton* PictureButton(QWidget* parent, const char* objectName, const QString& caption,
                           const QString& tooltip, const QString& icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setText(caption);
    button->setToolTip(tooltip);
    button->setIcon(ProgramIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // TwipsSize turns the 800 x 800 twip minimum into pixels for parent. The icon is half that
    // size in each direction, with the caption set under it. parent owns the button.
    const QSize size = TwipsSize(800, 800, parent);
    button->setMinimumSize(size);
    button->setIconSize(size * 0.5);
    return button;
}

QIcon ProgramEmblem()
{
    // The emblem as an icon goes through the caching engine. ProgramEmblemPixmap below renders it
    // once, uncached, at a fixed size.
    return IconFrom(PaintEmblem);
}

QPixmap ProgramEmblemPixmap(int size)
{
    return Render(PaintEmblem, size);
}

QPixmap ProgramBanner(int width, int height)
{
    // This is not drawn in the 32-unit box: every measure is a fraction of height. At height 100,
    // the corners have radius 18, the title is 58 px, the subtitle 22 px, and the text rectangle
    // is inset 35 on each side. In that rectangle the title is aligned left and the subtitle
    // right.
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient band(0, 0, width, 0);
    band.setColorAt(0, QColor(0x2c, 0x6a, 0x2a));
    band.setColorAt(1, QColor(0x8c, 0xc6, 0x5a));
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    p.drawRoundedRect(QRectF(0, 0, width, height), height * 0.18, height * 0.18);
    QFont title(QStringLiteral("DejaVu Serif"));
    title.setBold(true);
    title.setPixelSize(static_cast<int>(height * 0.58));
    p.setFont(title);
    p.setPen(Qt::white);
    const QRectF text(height * 0.35, 0, width - height * 0.7, height);
    p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Zorvan"));
    QFont subtitle(QStringLiteral("DejaVu Sans"));
    subtitle.setPixelSize(static_cast<int>(height * 0.22));
    p.setFont(subtitle);
    p.drawText(text, Qt::AlignVCenter | Qt::AlignRight, QStringLiteral("Rations for beef and dairy cattle"));
    return pixmap;
}

} // namespace zorv
