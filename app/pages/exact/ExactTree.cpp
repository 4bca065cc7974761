/*
 * Turns blocks of report lines into the items of a three-column tree. FillExactTree notes which
 * blocks are open, empties the tree and adds a top item per block from MakeBlock, which makes its
 * branches with MakeChild. The block's key is stored on the top item, and the next refill reads it
 * from there.
 */
#include "app/pages/exact/ExactTree.h"

#include <QHash>
#include <QTreeWidget>

namespace {

constexpr char16_t kSeparator = u'：';
// What follows the value: the exact value of a simulated rate, the odds of a handicap.
constexpr char16_t kNoteSeparator = u'／';
// A long match has hundreds of final scores; beyond this many a block is cut.
constexpr int kMaxChildren = 1000;

// "├勝ち：60％／1.5" gives 勝ち, 60％ and 1.5 in the three columns. A line without "：" goes whole into the
// first.
QTreeWidgetItem* MakeChild(const QString& line) {
    QString text = line;
    if (text.startsWith(u'├') || text.startsWith(u'└') || text.startsWith(u'｜'))
        text.remove(0, 1);
    auto* item = new QTreeWidgetItem;
    const qsizetype at = text.indexOf(kSeparator);
    item->setText(0, at < 0 ? text : text.left(at));
    if (at >= 0) {
        const QString value = text.mid(at + 1);
        const qsizetype note = value.indexOf(kNoteSeparator);
        item->setText(1, note < 0 ? value : value.left(note));
        if (note >= 0)
            item->setText(2, value.mid(note + 1));
    }
    for (int column = 0; column < 3; ++column)
        item->setToolTip(column, text);
    return item;
}

QTreeWidgetItem* MakeBlock(const TreeBlock& block) {
    auto* top = new QTreeWidgetItem;
    top->setText(0, QString::fromStdU16String(block.lines.front()));
    top->setToolTip(0, top->text(0));
    int children = 0;
    for (size_t i = 1; i < block.lines.size(); ++i) {
        const QString line = QString::fromStdU16String(block.lines[i]);
        if (line == QStringLiteral("｜"))
            continue;
        // Tested before adding, so exactly 1000 branches show in full and the 1001st is replaced
        // by "…".
        if (children == kMaxChildren) {
            top->addChild(MakeChild(QStringLiteral("└…")));
            break;
        }
        top->addChild(MakeChild(line));
        ++children;
    }
    return top;
}

} // namespace

void FillExactTree(QTreeWidget& tree, const std::vector<TreeBlock>& blocks) {
    // Read before clear() deletes the items that hold the state.
    QHash<QString, bool> expanded;
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = tree.topLevelItem(i);
        expanded.insert(item->data(0, Qt::UserRole).toString(), item->isExpanded());
    }
    tree.setUpdatesEnabled(false);
    tree.clear();
    for (const TreeBlock& block : blocks) {
        if (block.lines.empty())
            continue;
        const QString key = QString::fromStdU16String(block.key);
        QTreeWidgetItem* top = MakeBlock(block);
        top->setData(0, Qt::UserRole, key);
        tree.addTopLevelItem(top);
        // Spanning and expansion belong to the view, so both are set once the item is in the tree.
        top->setFirstColumnSpanned(true);
        top->setExpanded(expanded.value(key, block.expanded));
    }
    tree.setUpdatesEnabled(true);
}
