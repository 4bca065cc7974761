/*
 * Presents the record table and its odds as rows for a view, and sorts and filters those rows
 * through a proxy. A row joins a line of the table with the odds at the same position, so the two
 * must describe the same rows in the same order. SetTable replaces both together, while SetChances
 * swaps only the odds and the first-to value. The proxy sees the model only through its roles:
 * display text for the name filter, sort keys for ordering, and a flag that marks the total row.
 */
#include "app/pages/record/OpponentTableModel.h"

#include "record/RecordNumbers.h"

namespace {

// The order here is the column order of the view. Chance to ChanceHigh must stay adjacent because
// SetChances announces them as one range, and ColumnCount must stay last to be the count.
enum Column {
    Opponent,
    Matches,
    WinsLosses,
    MatchRate,
    Games,
    GameRate,
    Interval,
    Chance,
    ChanceLow,
    ChanceHigh,
    Form,
    WinStreak,
    LossStreak,
    FirstDay,
    LastDay,
    ColumnCount,
};

static_assert(Form == OpponentTableModel::FormColumn);

constexpr const char16_t* kTotalName = u"合計";
// A rate that cannot be given sorts below every rate.
constexpr double kNoRate = -1;

// An unknown rate gives an empty cell, so it cannot be mistaken for a real rate of zero.
QString Percent(bool known, long double rate) {
    return known ? QString::fromStdString(TwoDecimalPercent(rate)) : QString();
}

QString Pair(long long a, long long b) {
    return QStringLiteral("%1-%2").arg(a).arg(b);
}

// Both cases give a double, so a rate column compares as numbers throughout: a known rate of 0
// still sorts above an unknown one at -1.
QVariant Number(bool known, long double value) {
    return known ? static_cast<double>(value) : kNoRate;
}

} // namespace

void OpponentTableModel::SetTable(const RecordTable& newTable, int newFirstTo,
                                  std::vector<OpponentOdds> newOdds) {
    // Table and odds change inside one reset, so no view reads new lines with old odds. A reset
    // also makes views drop their selection and current row.
    beginResetModel();
    table = newTable;
    firstTo = newFirstTo;
    odds = std::move(newOdds);
    endResetModel();
}

void OpponentTableModel::SetChances(int newFirstTo, std::vector<OpponentOdds> newOdds) {
    // Odds of another length cannot belong to the table held here and are ignored. Only the length
    // is checked, so the caller must pass them in this table's row order.
    if (newOdds.size() != odds.size())
        return;
    firstTo = newFirstTo;
    odds = std::move(newOdds);
    // The headers of these columns contain the first-to value, so they change along with the
    // cells. Without a reset, the selection and scroll position survive.
    emit headerDataChanged(Qt::Horizontal, Chance, ChanceHigh);
    if (!odds.empty())
        emit dataChanged(index(0, Chance), index(rowCount() - 1, ChanceHigh));
}

// The row is not checked against the table; it must come from a valid index of this model.
const OpponentLine& OpponentTableModel::LineAt(int row) const {
    return IsTotalRow(row) ? table.total : table.opponents[static_cast<size_t>(row)];
}

int OpponentTableModel::rowCount(const QModelIndex& parent) const {
    // The odds set the row count, the total's row included. A valid parent has no children, as the
    // model is a flat table.
    return parent.isValid() ? 0 : static_cast<int>(odds.size());
}

int OpponentTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant OpponentTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return Text(index.row(), index.column());
    case SortRole:
        return SortKey(index.row(), index.column());
    case TotalRole:
        return IsTotalRow(index.row());
    case Qt::TextAlignmentRole:
        return index.column() == Opponent || index.column() == Form
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return QVariant();
    }
}

QVariant OpponentTableModel::Text(int row, int column) const {
    const OpponentLine& line = LineAt(row);
    const OpponentOdds& rates = OddsAt(row);
    switch (column) {
    case Opponent:
        return IsTotalRow(row) ? QString::fromUtf16(kTotalName)
                               : QString::fromStdU16String(line.opponent);
    case Matches:
        return line.matches;
    case WinsLosses:
        return Pair(line.wins, line.losses);
    case MatchRate:
        return Percent(rates.hasDecisions, rates.matchWinRate);
    case Games:
        return Pair(line.gamesWon, line.gamesLost);
    case GameRate:
        return Percent(rates.hasGames, rates.gameWinRate);
    case Interval:
        return rates.hasGames ? Percent(true, rates.interval.low) + QStringLiteral("–") +
                                    Percent(true, rates.interval.high)
                              : QString();
    case Chance:
        return Percent(rates.hasGames, rates.chance);
    case ChanceLow:
        return Percent(rates.hasGames, rates.chanceLow);
    case ChanceHigh:
        return Percent(rates.hasGames, rates.chanceHigh);
    case Form:
        return QString::fromStdU16String(line.form);
    case WinStreak:
        return line.longestWinStreak;
    case LossStreak:
        return line.longestLossStreak;
    case FirstDay:
        return QString::fromStdString(line.firstDay);
    case LastDay:
        return QString::fromStdString(line.lastDay);
    default:
        return QVariant();
    }
}

// Keys differ from the shown text where text would order wrongly: "9-3" would come after "10-2" as
// a string, but as wins 9 sorts below 10.
QVariant OpponentTableModel::SortKey(int row, int column) const {
    const OpponentLine& line = LineAt(row);
    const OpponentOdds& rates = OddsAt(row);
    switch (column) {
    case WinsLosses:
        // Only wins count here, so 5-1 and 5-4 compare as equal.
        return line.wins;
    case MatchRate:
        return Number(rates.hasDecisions, rates.matchWinRate);
    case Games:
        return line.gamesWon;
    case GameRate:
        return Number(rates.hasGames, rates.gameWinRate);
    case Interval:
        // Intervals are ordered by their lower bound alone.
        return Number(rates.hasGames, rates.interval.low);
    case Chance:
        return Number(rates.hasGames, rates.chance);
    case ChanceLow:
        return Number(rates.hasGames, rates.chanceLow);
    case ChanceHigh:
        return Number(rates.hasGames, rates.chanceHigh);
    default:
        // The remaining columns sort by what they show: counts and streaks as numbers, names, form
        // and days as strings.
        return Text(row, column);
    }
}

QVariant OpponentTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    const QString n = QString::number(firstTo);
    switch (section) {
    case Opponent:
        return QStringLiteral("対戦相手");
    case Matches:
        return QStringLiteral("対戦数");
    case WinsLosses:
        return QStringLiteral("勝-敗");
    case MatchRate:
        return QStringLiteral("勝率(%)");
    case Games:
        return QStringLiteral("ゲーム勝-敗");
    case GameRate:
        return QStringLiteral("ゲーム勝率(%)");
    case Interval:
        return QStringLiteral("95%区間(%)");
    case Chance:
        return n + QStringLiteral("先取の勝率(%)");
    case ChanceLow:
        return QStringLiteral("下限での") + n + QStringLiteral("先取(%)");
    case ChanceHigh:
        return QStringLiteral("上限での") + n + QStringLiteral("先取(%)");
    case Form:
        return QStringLiteral("直近10戦");
    case WinStreak:
        return QStringLiteral("最長連勝");
    case LossStreak:
        return QStringLiteral("最長連敗");
    case FirstDay:
        return QStringLiteral("最初");
    case LastDay:
        return QStringLiteral("最後");
    default:
        return QVariant();
    }
}

void OpponentSortProxy::SetNameFilter(const QString& text) {
    nameFilter = text;
    invalidateFilter();
}

bool OpponentSortProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    const QModelIndex name = sourceModel()->index(sourceRow, Opponent, sourceParent);
    // The total row passes whatever the filter says, so it stays visible even when no opponent's
    // name matches.
    return nameFilter.isEmpty() || name.data(OpponentTableModel::TotalRole).toBool() ||
           name.data().toString().contains(nameFilter, Qt::CaseInsensitive);
}

bool OpponentSortProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    // The total row stays last in either order: a descending sort asks with the sides swapped.
    const bool descending = sortOrder() == Qt::DescendingOrder;
    if (left.data(OpponentTableModel::TotalRole).toBool())
        return descending;
    // Mirror of the case above: ascending, every opponent counts as less than the total;
    // descending, none does.
    if (right.data(OpponentTableModel::TotalRole).toBool())
        return !descending;
    const QVariant a = left.data(OpponentTableModel::SortRole);
    const QVariant b = right.data(OpponentTableModel::SortRole);
    // Both sides come from the same column and so have the same kind of key, which makes checking
    // one of them enough.
    if (a.typeId() == QMetaType::QString)
        return a.toString() < b.toString();
    return a.toDouble() < b.toDouble();
}
