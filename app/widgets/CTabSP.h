#pragma once
// The main window's tab control; the pages are its tabs.
#include <QTabWidget>

class CTabSP : public QTabWidget {
public:
    explicit CTabSP(QWidget* parent = nullptr) : QTabWidget(parent) {}
    ~CTabSP() override = default;
};
