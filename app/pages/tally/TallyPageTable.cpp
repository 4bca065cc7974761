/*
 * Describes the tally page as constant data, in two parts that the page has to fetch separately:
 * TallyPageTable gives the controls and their spoken names, TallyPageLabels the free-standing
 * texts between and behind the boxes.
 */
#include "app/pages/tally/TallyPageTable.h"

#include <iterator>

namespace {

using K = ControlKind;

// In tab order; the labels with their own place are listed apart below.
const ControlSpec kControls[] = {
    {1383, K::Button, u"...", nullptr, 395, 17, 15, 14, false},
    {1384, K::Check, u"サブフォルダも探す", nullptr, 13, 36, 98, 10, false},
    {1030, K::TextEdit, nullptr, nullptr, 13, 17, 380, 14, false},
    {0, K::Group,
     u"(1) 集計する録画ファイル（.prdファイル）を探すフォルダを指定してください "
     u"（エディットボックスへのドラッグ＆ドロップ可）",
     nullptr, 3, 2, 422, 49, false},
    {1188, K::TextEdit, nullptr, nullptr, 13, 82, 380, 14, false},
    {1391, K::Button, u"...", nullptr, 395, 82, 15, 14, false},
    {1399, K::TextEdit, nullptr, nullptr, 13, 101, 111, 14, false},
    {1385, K::Check, u"同名ファイルが存在する場合に上書きする", nullptr, 156, 104, 148, 10, false},
    {1386, K::Check, u"場所は(1)と同じフォルダにする", nullptr, 308, 104, 112, 10, false},
    {0, K::Group,
     u"(2) 集計結果のファイル（エクセル用のファイル）を保存する場所と、そのファイル名を指定して"
     u"ください",
     nullptr, 3, 66, 422, 57, false},
    {0, K::Group,
     u"(3) 特定のプレイヤー名の対戦だけを集計する場合のみ、ここで設定します "
     u"（フォルダを分けていない場合用。正規表現で）",
     nullptr, 3, 139, 422, 69, false},
    {1395, K::Check, u"有効", nullptr, 12, 160, 33, 10, false},
    {1396, K::DropList, nullptr, nullptr, 47, 157, 92, 342, false},
    {1400, K::EditCombo, nullptr, nullptr, 152, 157, 231, 342, false},
    {1397, K::Check, u"有効", nullptr, 12, 179, 33, 10, false},
    {1398, K::DropList, nullptr, nullptr, 47, 177, 92, 342, false},
    {1282, K::EditCombo, nullptr, nullptr, 152, 177, 231, 342, false},
    {0, K::Group,
     u"(4) ボタンを押すと、処理を実行します "
     u"（指定したフォルダ内の録画ファイルから、勝敗を集計したエクセルファイルを作成します）",
     nullptr, 2, 222, 422, 50, false},
    {1401, K::DigitsEdit, nullptr, nullptr, 44, 248, 29, 15, true},
    {1394, K::Button, u"処理を開始する", nullptr, 161, 239, 107, 26, false},
    {1393, K::Button, u"中止する", nullptr, 339, 245, 69, 21, false},
    {1001, K::LogPane, nullptr, nullptr, 2, 286, 422, 56, false},
};

// Each text is fitted by hand to its neighbours, so moving a box means moving its label too. The
// first filter's list ends at x 139 (47 + 92) and its pattern box starts at 152; the text between
// them takes 141 to 151.
const LabelSpec kLabels[] = {
    {1319, u".csv", 126, 103, 26, 12},
    {1320, u"が", 141, 158, 10, 12},
    {1321, u"に一致", 387, 158, 34, 12},
    {1322, u"が", 141, 177, 10, 12},
    {1323, u"に一致", 387, 178, 34, 12},
    {1288, u"本以上の対戦のみ有効で", 76, 250, 78, 12},
    {1289, u"※複数指定なら SOLBA|VENTE 、部分的に不定なら F(O-|O*)RU といった感じで", 153, 191, 269,
     12},
};

// The boxes have no label text in kControls, and the two folder buttons and the two filter checks
// share their captions, so each gets a name here that tells it apart. A control added without a
// caption of its own needs a row too.
const InputName kNames[] = {
    {1383, u"集計するフォルダを選ぶ"},
    {1030, u"集計する録画ファイルを探すフォルダ"},
    {1188, u"集計結果のファイルを保存する場所"},
    {1391, u"集計結果のファイルを保存する場所を選ぶ"},
    {1399, u"集計結果のファイル名"},
    {1395, u"1つ目の名前の条件を使う"},
    {1396, u"1つ目の条件で見る名前"},
    {1400, u"1つ目の条件の名前（正規表現）"},
    {1397, u"2つ目の名前の条件を使う"},
    {1398, u"2つ目の条件で見る名前"},
    {1282, u"2つ目の条件の名前（正規表現）"},
    {1401, u"この本数以上の対戦のみ有効"},
};

} // namespace

const PageTable& TallyPageTable() {
    // This page has no spin buttons, hence the null pointer with a count of 0.
    static const PageTable table{428,     344, kControls, static_cast<int>(std::size(kControls)),
                                 nullptr, 0,   kNames,    static_cast<int>(std::size(kNames))};
    return table;
}

// The array is static, so the caller may keep the pointer and must not free it. Whatever count
// held before is overwritten.
const LabelSpec* TallyPageLabels(int& count) {
    count = static_cast<int>(std::size(kLabels));
    return kLabels;
}
