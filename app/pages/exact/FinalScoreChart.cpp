// The final-score chart: one bar per score of one match, won scores and lost scores in two
// colours, from the best score for the player to the worst.
#include "analysis/ExactText.h"
#include "analysis/MatchOdds.h"
#include "app/pages/exact/ExactCharts.h"
#include "app/widgets/ChartStyle.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QLegend>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>

namespace {

constexpr size_t kUprightLabels = 12;
constexpr double kHeadroom = 1.1;
// Scores of a long match run to 19 characters: turned upright at the legend's size they need more
// height than the chart gives its bottom axis, and the axis title would lie over them.
constexpr qsizetype kLongestFullSizeLabel = 12;
constexpr qreal kLongLabelShrink = 1;

QString Text(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

QFont LabelFont(QFont font, const QStringList& labels) {
    qsizetype longest = 0;
    for (const QString& label : labels)
        longest = std::max(longest, label.size());
    if (longest > kLongestFullSizeLabel)
        font.setPointSizeF(font.pointSizeF() - kLongLabelShrink);
    return font;
}

QString RuleTitle(const MatchRule& rule) {
    return QStringLiteral("（") + Text(IntegerText(rule.winsNeeded)) +
           QStringLiteral("本取れば勝ち、") + Text(IntegerText(rule.lossesAllowed)) +
           QStringLiteral("本取られたら負け）");
}

} // namespace

QChart* MakeFinalScoreChart(const ExactInputs& in, const std::vector<FinalScore>& shown,
                            size_t scoreCount) {
    if (in.firstTo > kLongestExactMatch)
        return MakeStyledChart(QStringLiteral("1試合の最終スコアの分布：理論値は") +
                               Text(IntegerText(kLongestExactMatch)) +
                               QStringLiteral("本先取まで計算します"));
    const MatchRule rule = MatchRuleFor(in.firstTo, in.handicapMode, in.handicapAmount);
    QString title = QStringLiteral("1試合の最終スコアの分布") + RuleTitle(rule);
    if (shown.size() < scoreCount)
        title += QStringLiteral("（確率の高い") + QString::number(shown.size()) +
                 QStringLiteral("通り）");
    QChart* chart = MakeStyledChart(title);
    auto* won = new QBarSet(QStringLiteral("勝ち"));
    auto* lost = new QBarSet(QStringLiteral("負け"));
    QStringList categories;
    double highest = 0;
    for (const FinalScore& score : shown) {
        const double percent = static_cast<double>(score.probability) * 100;
        const bool isWin = score.wins == rule.winsNeeded;
        *won << (isWin ? percent : 0);
        *lost << (isWin ? 0 : percent);
        categories << Text(IntegerText(score.wins)) + u'-' + Text(IntegerText(score.losses));
        highest = std::max(highest, percent);
    }
    auto* series = new QStackedBarSeries;
    series->append(won);
    series->append(lost);
    series->setBarWidth(0.8);
    auto* x = new QBarCategoryAxis;
    x->append(categories);
    x->setTitleText(QStringLiteral("最終スコア（勝ち-負け）"));
    x->setTitleFont(chart->legend()->font());
    x->setLabelsFont(LabelFont(chart->legend()->font(), categories));
    if (static_cast<size_t>(categories.size()) > kUprightLabels) {
        x->setLabelsAngle(-90);
        x->setTruncateLabels(false);
    }
    chart->addAxis(x, Qt::AlignBottom);
    QValueAxis* y = AddValueAxis(*chart, Qt::AlignLeft, QStringLiteral("確率（％）"), 0,
                                 std::max(highest * kHeadroom, 1e-9), "%g");
    y->applyNiceNumbers();
    AddSeries(*chart, series);
    return chart;
}
