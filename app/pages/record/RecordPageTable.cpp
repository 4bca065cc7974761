/*
 * Holds the head-to-head page's controls as constant data, which RecordPageTable hands out as one
 * table. The ids have to match the RecordId enum, by which other code finds the controls.
 */
#include "app/pages/record/RecordPageTable.h"

#include <iterator>

namespace {

using K = ControlKind;

// In tab order.
const ControlSpec kControls[] = {
    {1501, K::TextEdit, u"フォルダ", nullptr, 44, 4, 250, 14, false},
    {1502, K::Button, u"...", nullptr, 296, 4, 15, 14, false},
    {1503, K::Check, u"サブフォルダも探す", nullptr, 318, 6, 100, 10, false},
    {1504, K::EditCombo, u"自分の名前", nullptr, 44, 22, 150, 200, false},
    {1505, K::TextEdit, u"期間", nullptr, 222, 22, 50, 14, false},
    {1506, K::TextEdit, u"～", nullptr, 284, 22, 50, 14, false},
    {1507, K::DigitsEdit, nullptr, u"本以上の対戦のみ", 342, 22, 22, 14, true},
    {1508, K::TextEdit, u"相手で絞り込み", nullptr, 58, 40, 100, 14, false},
    {1509, K::Button, u"処理を開始する", nullptr, 164, 39, 64, 16, false},
    {1510, K::Button, u"中止する", nullptr, 230, 39, 42, 16, false},
    {1511, K::Button, u"表を保存…", nullptr, 274, 39, 50, 16, false},
    {1512, K::Button, u"この勝率でシミュレーション", nullptr, 326, 39, 100, 16, false},
    {1001, K::LogPane, nullptr, nullptr, 2, 300, 424, 42, false},
};

// Fuller names for controls whose captions say little alone: 1502 shows only "..." and 1506 only
// "～".
const InputName kNames[] = {
    {1502, u"フォルダを選ぶ"},
    {1505, u"期間の始め"},
    {1506, u"期間の終わり"},
    {1507, u"この本数以上の対戦のみ"},
};

} // namespace

const PageTable& RecordPageTable() {
    // The table is built on the first call and refers to the arrays above, which live as long as
    // the program. The size 428 by 344 is repeated in RecordPageViews.cpp, so both have to change
    // together.
    static const PageTable table{428,     344, kControls, static_cast<int>(std::size(kControls)),
                                 nullptr, 0,   kNames,    static_cast<int>(std::size(kNames))};
    return table;
}
