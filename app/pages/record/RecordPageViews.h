#pragma once
// The head-to-head page's views take the room the window gives the page: the status line, the
// opponent table and, below it, the chart beside the match list widen with the page; the table
// and the chart share what the page has beyond the height it was laid out for (or give up part of
// their height, down to a minimum, where it has less); the log pane stays at the bottom. The
// table's columns are as wide as their contents and their headers, and Tab goes from the table to
// the match list and on to the log pane, never from cell to cell; each view has a name a screen
// reader says.
class QWidget;

// Sets up page, whose controls and views are already made.
void ArrangeRecordViews(QWidget& page);
