// Any bytes as a text file of the program: LoadText and LoadLines read them whole.
#include "foundation/CCharArrayW.h"
#include "foundation/CCharW.h"
#include "foundation/TextFiles.h"
#include "platform/Utf8.h"
#include "support/FuzzFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::u16string path = Utf8ToUtf16(WriteFuzzFile(data, size));

    CCharW text;
    const long long loaded = LoadText(text, path.c_str());
    if (loaded != static_cast<long long>(size)) {
        std::abort(); // a readable file reports its whole size
    }
    if (text.GetLength() > static_cast<int>(size / 2)) {
        std::abort();
    }

    CCharArrayW lines;
    const int status = LoadLines(lines, path.c_str());
    if ((status == 0) != (lines.GetCount() > 0)) {
        std::abort();
    }
    for (int i = 0; i < lines.GetCount(); ++i) {
        if (lines.GetAt(i)[0] == 0) {
            std::abort(); // empty lines are dropped
        }
    }
    return 0;
}
