#pragma once
// The head-to-head table as the page shows it: one row per opponent and the total row last,
// every column sortable by its number, and a filter on the opponent's name that the total row
// ignores.
#include "record/OpponentOdds.h"
#include "record/RecordTable.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <vector>

class OpponentTableModel : public QAbstractTableModel {
public:
    // What the sort compares: a cell's number, or its text where it has none.
    static constexpr int SortRole = Qt::UserRole;
    static constexpr int TotalRole = Qt::UserRole + 1;
    // The column of the recent form, up to ten marks.
    static constexpr int FormColumn = 10;

    using QAbstractTableModel::QAbstractTableModel;

    // odds: one per line, the total's last, at firstTo (ComputeTableOdds).
    void SetTable(const RecordTable& table, int firstTo, std::vector<OpponentOdds> odds);
    // The chances to win a first-to-N match at another N: odds as for SetTable, of the table
    // shown. The header and the cells change together.
    void SetChances(int firstTo, std::vector<OpponentOdds> odds);

    const RecordTable& Table() const { return table; }
    int FirstTo() const { return firstTo; }
    bool IsTotalRow(int row) const { return row == static_cast<int>(table.opponents.size()); }
    const OpponentLine& LineAt(int row) const;
    const OpponentOdds& OddsAt(int row) const { return odds[static_cast<size_t>(row)]; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QVariant Text(int row, int column) const;
    QVariant SortKey(int row, int column) const;

    RecordTable table;
    std::vector<OpponentOdds> odds; // per row, the total's last
    int firstTo = 10;
};

class OpponentSortProxy : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // Rows whose opponent contains text, ignoring case; empty shows every row.
    void SetNameFilter(const QString& text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QString nameFilter;
};
