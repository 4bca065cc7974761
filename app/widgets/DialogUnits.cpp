/*
 * Converts layout units to pixels from two base sizes measured once from a font, rounding each
 * result to the nearest pixel.
 */
#include "app/widgets/DialogUnits.h"

#include <QFontMetrics>

namespace {

// Rounded a * b / c, as the dialog framework scales.
int MulDiv(int a, int b, int c) {
    // Half of c is added away from zero before the division: 3 * 7 / 4 becomes (21 + 2) / 4 = 5.
    return (a * b + (a >= 0 ? c / 2 : -c / 2)) / c;
}

} // namespace

DialogUnits::DialogUnits(const QFont& font) {
    QFontMetrics metrics(font);
    int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Dividing by 26 gives twice the average width, and the added 1 rounds the halving: 390 pixels
    // give 15, then 8.
    baseX = (letters / 26 + 1) / 2;
    baseY = metrics.height();
}

int DialogUnits::ToPixelsX(int units) const {
    return MulDiv(units, baseX, 4);
}

int DialogUnits::ToPixelsY(int units) const {
    return MulDiv(units, baseY, 8);
}

QRect DialogUnits::ToPixels(int x, int y, int width, int height) const {
    return QRect(ToPixelsX(x), ToPixelsY(y), ToPixelsX(width), ToPixelsY(height));
}

QFont PageFont() {
    QFont font(QStringLiteral("Noto Sans CJK JP"));
    font.setPointSize(9);
    return font;
}
