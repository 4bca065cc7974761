/*
 * Describes the chart list and the PNG button of the exact-values page in a constant table, built
 * on first call and shared by later callers.
 */
#include "app/pages/exact/ExactPageTable.h"

#include <iterator>

namespace {

using K = ControlKind;

const ControlSpec kControls[] = {
    {ExactId::ChartChoice, K::DropList, u"グラフ：", nullptr, 34, 156, 170, 100, false},
    {ExactId::SavePng, K::Button, u"PNGで保存…", nullptr, 341, 155, 86, 16, false},
};

} // namespace

const PageTable& ExactPageTable() {
    static const PageTable table{428,     344, kControls, static_cast<int>(std::size(kControls)),
                                 nullptr, 0,   nullptr,   0};
    return table;
}
