#pragma once
// What a screen reader (through AT-SPI) says for each control of a page: the text of the label
// before it, or a name of its own where it has none.
class QLabel;
class QString;
class QWidget;

// The label names control: it becomes the label's buddy, and its text without the colon or
// sign that ends it is the control's accessible name.
void NameByLabel(QLabel& label, QWidget& control);

// Names control, and with it the edit part of a combo box that has one.
void NameControl(QWidget& control, const QString& name);
