#pragma once
// A page inside a scrolling area, so that a tab shows as much of its page as the window has room
// for and the rest is a scroll away. A fixed page keeps its own size and every control where its
// table puts it; a growing page is given all the room there is, down to its minimum size.
class QScrollArea;
class QWidget;

QScrollArea* InScrollArea(QWidget* page, bool grows);

// The page that a tab made by InScrollArea shows; tab itself for any other widget.
QWidget* PageInside(QWidget* tab);
