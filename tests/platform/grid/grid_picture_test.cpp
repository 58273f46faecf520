// Draws a grid as a screen sets it up (heading row and name column fixed, a
// bold heading, a marked cell, a drop-down open) into a PNG kept with the
// build for a person to look at. Only a few colours are checked here.
#include "platform/grid/grid.h"

#include "common/widget_test_support.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace zorv {
namespace {

// Fixed cells and the empty area both take this grey, and the first pixel check expects exactly
// 0xE0 0xE0 0xE0 inside a heading cell.
constexpr GridColor kLightGrey = GridRgb(0xE0, 0xE0, 0xE0);
// The check of the marked name cell expects this value to be drawn as 0xFF 0xFF 0x00, so changing
// it means changing that expectation.
constexpr GridColor kMarked = 65535; // yellow

// The window and, over it, every popup it has open, as one picture.
QImage Picture(QWidget& window, QWidget* popup)
{
    // Both grabs are placed relative to the window's own top-left, so a popup's offset is its
    // global position minus this origin.
    const QPoint origin = window.mapToGlobal(QPoint(0, 0));
    // The picture starts as the window's rectangle and grows to take in the popup, which can reach
    // past the window's edges.
    QRect area(QPoint(0, 0), window.size());
    if (popup != nullptr)
        area = area.united(QRect(popup->mapToGlobal(QPoint(0, 0)) - origin, popup->size()));
    QImage image(area.size(), QImage::Format_RGB32);
    // Any part of the grown area that neither grab covers stays white.
    image.fill(Qt::white);
    QPainter painter(&image);
    // Drawing at minus the area's top-left makes the area's corner land on pixel (0, 0), even when
    // the popup reaches above or left of the window.
    painter.drawPixmap(-area.topLeft(), window.grab());
    if (popup != nullptr)
        painter.drawPixmap(popup->mapToGlobal(QPoint(0, 0)) - origin - area.topLeft(), popup->grab());
    return image;
}

TEST(GridPicture, FixedRowsBoldHeadingMarkedCellAndAnOpenDropDown)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* grid = new Grid(&window);
    layout->addWidget(grid);
    window.resize(520, 240);

    const char* rows[][4] = {
        {"Feed Name", "Category", "kg/d", "% Total"},
        {"Corn Silage", "Grain Type Forage", "8.000", "40.00 %"},
        {"Alfalfa Hay", "Legume Forage", "6.000", "30.00 %"},
        {"Corn Grain", "Energy Concentrate", "4.500", "22.50 %"},
        {"Soybean Meal 48", "Protein Concentrate", "1.500", "7.50 %"},
        {"", "", "", ""},
        {"Totals", "", "20.000", "100%"},
    };
    grid->setRedraw(false);
    grid->setRows(7);
    grid->setCols(4);
    // Row 0 and column 0 are fixed, so they are drawn in the fixed back colour set next.
    grid->setFixedRows(1);
    grid->setFixedCols(1);
    grid->setFixedBackColor(kLightGrey);
    grid->setEmptyAreaColor(kLightGrey);
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 4; ++c)
            grid->setText(r, c, rows[r][c]);
    // The arguments give a range from (0, 0) to (0, 3), so the whole heading row becomes bold,
    // which cellBold(0, 3) confirms.
    grid->setCellBold(0, 0, 0, 3, true);
    for (int c = 0; c < 4; ++c)
        grid->setColumnAlignment(c, GridAlignment::Center);
    // Cell (3, 0), "Corn Grain", lies in the fixed name column, yet the check expects yellow
    // there, so a cell's own back colour is drawn over the fixed colour.
    grid->setCellBackColor(3, 0, 3, 0, kMarked);
    grid->autoSize(0, 3, TwipsToPixels(200));
    grid->setRedraw(true);

    // Only column 1 gets a '|'-separated list of five entries, which the final count of the
    // combo's items checks.
    QObject::connect(grid, &Grid::beforeEdit, [](GridBeforeEdit& e) {
        if (e.col == 1)
            e.list = "Grass Forage|Legume Forage|Grain Type Forage|Energy Concentrate|Protein Concentrate";
    });
    ASSERT_TRUE(testing::ShowActive(window));
    grid->setFocus();
    // Cell (2, 1) holds "Legume Forage" in column 1, so the edit that F4 opens there uses the list
    // from the handler.
    grid->setCurrentCell(2, 1);
    testing::Press(Qt::Key_F4);
    auto* combo = grid->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return combo->view()->isVisible(); }, testing::kLastGuardMs));
    QTest::qWait(50);

    // The popup's top-level window is grabbed over the window so the open list shows in the saved
    // picture.
    const QImage image = Picture(window, combo->view()->window());
    ASSERT_TRUE(QDir().mkpath(ZORV_TEST_ARTIFACT_DIR));
    const QString file = QStringLiteral(ZORV_TEST_ARTIFACT_DIR "/grid_with_dropdown.png");
    ASSERT_TRUE(image.save(file)) << file.toStdString();
    EXPECT_GT(QFileInfo(file).size(), 0);

    auto pixelAt = [&](int row, int col) {
        // cellRect is in grid coordinates and is mapped into the window's. The sample is taken 3
        // pixels in from the cell's corner, away from its border lines.
        const QPoint corner = grid->mapTo(&window, grid->cellRect(row, col).topLeft()) + QPoint(3, 3);
        return QColor(image.pixel(corner));
    };
    EXPECT_EQ(pixelAt(0, 2), QColor(0xE0, 0xE0, 0xE0)) << "fixed cells in the fixed colour";
    EXPECT_EQ(pixelAt(3, 0), QColor(0xFF, 0xFF, 0x00)) << "the marked name cell";
    EXPECT_EQ(pixelAt(4, 3), QColor(Qt::white)) << "an ordinary cell";
    EXPECT_TRUE(grid->cellBold(0, 3));
    EXPECT_EQ(combo->count(), 5);
}

} // namespace
} // namespace zorv
