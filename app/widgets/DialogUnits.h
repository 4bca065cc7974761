#pragma once
// Dialog units: page layouts are given in units of the page font, so they scale with it.
// One horizontal unit is a quarter of the font's average letter width (the 52 letters A-Z a-z),
// one vertical unit an eighth of its height.
#include <QFont>
#include <QRect>

class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);
    DialogUnits(int baseWidth, int baseHeight) : baseX(baseWidth), baseY(baseHeight) {}

    int ToPixelsX(int units) const;
    int ToPixelsY(int units) const;
    QRect ToPixels(int x, int y, int width, int height) const;
    QRect ToPixels(const QRect& units) const {
        return ToPixels(units.x(), units.y(), units.width(), units.height());
    }

    int GetBaseX() const { return baseX; }
    int GetBaseY() const { return baseY; }

private:
    int baseX;
    int baseY;
};

// The font every page and the main window use.
QFont PageFont();
