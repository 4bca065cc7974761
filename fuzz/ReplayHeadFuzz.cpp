// Any bytes as a replay file: the reader accepts or refuses them, never reads beyond them.
#include "foundation/CCharW.h"
#include "platform/Utf8.h"
#include "replay/CPrdInfo.h"
#include "replay/PrdHead.h"
#include "replay/ReadPrdInfo.h"
#include "support/FuzzFile.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The decoder on exactly the given bytes (a heap copy, so a read past them is caught).
    std::vector<unsigned char> head(data, data + size);
    CPrdInfo decoded;
    const PrdHeadCheck check = DecodePrdHead(head.data(), head.size(), decoded);
    if (check == PrdHeadCheck::Ok && size < kPrdHeadSize) {
        std::abort(); // a head shorter than its fixed size cannot be valid
    }

    // The whole reader on a file of those bytes.
    CCharW path(Utf8ToUtf16(WriteFuzzFile(data, size)).c_str());
    CPrdInfo info;
    CCharW errors;
    const bool read = ReadPrdInfo(path, info, errors);
    if (read != (check == PrdHeadCheck::Ok) || (read && errors.GetLength() != 0)) {
        std::abort(); // the file and the bytes must get the same answer
    }
    return 0;
}
