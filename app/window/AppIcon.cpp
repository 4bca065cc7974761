/*
 * Paints the program's icon in code at six pixel sizes, each drawn afresh from one grid of blocks,
 * and gathers them in a single QIcon.
 */
#include "app/window/AppIcon.h"

#include <QPainter>
#include <QPixmap>

namespace {

struct Block {
    int column, row; // on a 4 x 4 grid, row 0 at the top
    QColor color;
};

const Block kBlocks[] = {
    {1, 0, QColor(230, 70, 70)},  {1, 1, QColor(70, 160, 230)}, {0, 3, QColor(80, 200, 90)},
    {1, 3, QColor(240, 200, 60)}, {2, 3, QColor(80, 200, 90)},  {3, 3, QColor(230, 70, 70)},
    {3, 2, QColor(170, 90, 210)}, {0, 2, QColor(240, 200, 60)},
};

QPixmap DrawIcon(int size) {
    QPixmap pixmap(size, size);
    // A new QPixmap has undefined contents; without this fill they would show in the corners
    // outside the rounded tile.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(35, 40, 60));
    painter.drawRoundedRect(QRectF(0, 0, size, size), size / 6.0, size / 6.0);
    const qreal cell = size / 4.0;
    // At size 32 a cell is 8 and the inset 1, so each disc is 6 across with 2 between neighbours;
    // at 16 the inset is 0.5, so whole numbers would lose it.
    const qreal inset = size / 32.0;
    for (const Block& block : kBlocks) {
        painter.setBrush(block.color);
        painter.drawEllipse(QRectF(block.column * cell + inset, block.row * cell + inset,
                                   cell - 2 * inset, cell - 2 * inset));
    }
    return pixmap;
}

} // namespace

QIcon AppIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 256})
        icon.addPixmap(DrawIcon(size));
    return icon;
}
