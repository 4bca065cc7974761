/*
 * Describes the simulation page as constant data: its controls, the spin buttons attached to some
 * of them and the names a screen reader gives to controls whose own text is not enough. The arrays
 * refer to one another by control id, the same ids CDlgDD uses to find its controls.
 */
#include "app/pages/simulation/SimulationPageTable.h"

#include <iterator>

namespace {

using K = ControlKind;

// Positions count from the page's corner, not from the surrounding group: the run button at x 311,
// 88 wide, ends at 399, inside the group that spans 146 to 426. Groups carry id 0 and so cannot be
// told apart by id. Ids need to be unique only within a page; 1282 is the first-to box here and a
// pattern box on the tally page.
const ControlSpec kControls[] = {
    {0, K::Group, u"共通", nullptr, 1, 2, 138, 63, false},
    {1051, K::NumberEdit, u"1本あたりの勝率：", u"％", 76, 18, 45, 15, true},
    {1282, K::EditCombo, u"1試合は何本先取か：", u"先", 76, 42, 45, 342, true},
    {0, K::Group, u"対戦を繰り返すシミュレーション", nullptr, 146, 2, 280, 151, false},
    {1283, K::DropList, nullptr, nullptr, 311, 12, 69, 342, false},
    {1055, K::DigitsEdit, nullptr, u"本", 382, 12, 15, 14, false},
    {1050, K::DigitsEdit, u"1セットは何試合か：", u"試合", 229, 18, 43, 15, false},
    {1040, K::DigitsEdit, u"何セット試行するか：", u"セット", 229, 41, 43, 15, false},
    {1015, K::Button, u"実行", nullptr, 311, 33, 88, 26, false},
    {0, K::Group, u"（マニア向け）", nullptr, 155, 63, 262, 82, false},
    {1042, K::Check, u"セット数は常に次のようにする", nullptr, 162, 81, 97, 10, false},
    {1029, K::DigitsEdit, u"先取本数×試合数×セット数＝", u"M", 363, 77, 35, 15, false},
    {1063, K::Check, u"詳細な対戦結果を出力する（処理重）", nullptr, 162, 102, 139, 10, false},
    {1215, K::TextEdit, nullptr, u".txt", 313, 100, 86, 14, false},
    {1010, K::Button, u"連続処理", nullptr, 164, 121, 36, 18, false},
    {1052, K::DigitsEdit, nullptr, u"～", 205, 123, 15, 14, false},
    {1053, K::DigitsEdit, nullptr, u"％まで", 231, 123, 15, 14, false},
    {1054, K::DigitsEdit, nullptr, nullptr, 271, 123, 15, 14, false},
    {1212, K::TextEdit, nullptr, u"先", 312, 123, 86, 14, false},
    {0, K::Group, u"対ルペリさんのシミュレーション", nullptr, 1, 77, 138, 160, false},
    {1162, K::DigitsEdit, u"週に何回挑戦するか：", u"回", 76, 96, 45, 15, false},
    {1206, K::DigitsEdit, u"何週間であきらめるか：", u"週", 76, 121, 45, 15, false},
    {1043, K::DigitsEdit, u"平行世界の数：", u"個", 76, 145, 45, 15, false},
    {1281, K::EditCombo, u"挑戦者の名前：", nullptr, 63, 172, 63, 342, false},
    {1021, K::Button, u"実行", nullptr, 27, 199, 88, 26, false},
    {0, K::Group, u"詳細設定", nullptr, 1, 246, 108, 96, false},
    {1020, K::Check, u"分散処理", nullptr, 5, 263, 41, 10, false},
    {1048, K::NumberEdit, u"スレッド数", nullptr, 82, 260, 22, 15, true},
    {1064, K::Check, u"結果をファイルに出力する", nullptr, 5, 285, 97, 10, false},
    {1214, K::TextEdit, nullptr, u".txt", 23, 301, 61, 14, false},
    {1216, K::TextEdit, u"場所", nullptr, 23, 321, 61, 14, false},
    {1218, K::Button, u"...", nullptr, 86, 321, 15, 14, false},
    {1009, K::Button, u"中止", nullptr, 115, 316, 28, 26, false},
    {1001, K::LogPane, nullptr, nullptr, 146, 161, 281, 181, false},
};

// The second number is the id of the box a spin belongs to and must exist in kControls. ReadNumber
// clamps to the bounds in kSimNumberFields, not to these, so a changed range has to be considered
// in both places.
const SpinSpec kSpins[] = {
    {1381, 1051, 0, 100, 1},         {1382, 1162, 1, 999999999, 1},
    {1383, 1206, 1, 999999999, 4},   {1384, 1043, 1, 10000000, 100000},
    {1385, 1050, 1, 999999999, 100}, {1386, 1040, 1, 999999999, 1000},
    {1387, 1048, 1, 8, 1},           {1388, 1029, 1, 999999999, 100},
};

// Mostly boxes without a label in front. The two run buttons share one caption, and the folder
// button shows only dots, so their names say what they act on.
const InputName kNames[] = {
    {1283, u"ハンデの種類"},
    {1055, u"ハンデの本数"},
    {1015, u"対戦を繰り返すシミュレーションを実行"},
    {1215, u"詳細な対戦結果のファイル名"},
    {1052, u"連続処理の最初の勝率（％）"},
    {1053, u"連続処理の最後の勝率（％）"},
    {1054, u"連続処理の勝率の刻み（％）"},
    {1212, u"連続処理の先取本数のリスト"},
    {1021, u"対ルペリさんのシミュレーションを実行"},
    {1214, u"結果のファイル名"},
    {1216, u"結果のファイルを出力する場所"},
    {1218, u"結果のファイルを出力する場所を選ぶ"},
};

} // namespace

const PageTable& SimulationPageTable() {
    // Holds pointers to the arrays above, which live as long as the program; the counts follow the
    // arrays when rows are added.
    static const PageTable table{428,       344,
                                 kControls, static_cast<int>(std::size(kControls)),
                                 kSpins,    static_cast<int>(std::size(kSpins)),
                                 kNames,    static_cast<int>(std::size(kNames))};
    return table;
}
