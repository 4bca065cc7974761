// The settings of the exact-values page, in a section of their own.
#include "app/settings/CFileINI.h"

namespace {

constexpr const char16_t* kSection = u"ExactValues";

} // namespace

ExactPageSettings CFileINI::ReadExactPage() {
    ExactPageSettings page;
    page.chart = ReadInt(kSection, u"Chart", 0);
    page.pngFolder = ReadText(kSection, u"PngFolder", u"");
    return page;
}

void CFileINI::SaveExactPage(const ExactPageSettings& page) {
    BeginBatch();
    WriteInt(kSection, u"Chart", page.chart);
    WriteText(kSection, u"PngFolder", page.pngFolder);
    EndBatch();
}
