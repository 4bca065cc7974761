/*
 * Packs a code and a text into bytes and reads them back from a buffer that may still be filling.
 * Numbers are built with shifts, low byte first, so the machine's own byte order does not matter.
 * The decoder leaves message and consumed untouched unless it returns Complete.
 */
#include "startup/CopyDataMessage.h"

namespace {

void PutUint32(std::vector<unsigned char>& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<unsigned char>(value >> shift));
    }
}

uint32_t GetUint32(const unsigned char* bytes) {
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

} // namespace

std::vector<unsigned char> EncodeCopyData(uint32_t code, std::u16string_view text) {
    // One unit is kept for the terminating 0: 1048576 / 2 - 1 = 524287 units, which with the 0
    // fill exactly the most the decoder accepts.
    const size_t maxUnits = kCopyDataMaxTextBytes / 2 - 1;
    if (text.size() > maxUnits) {
        text = text.substr(0, maxUnits);
    }
    std::vector<unsigned char> out;
    out.reserve(kCopyDataHeaderBytes + (text.size() + 1) * 2);
    PutUint32(out, code);
    PutUint32(out, static_cast<uint32_t>((text.size() + 1) * 2));
    for (char16_t unit : text) {
        out.push_back(static_cast<unsigned char>(unit & 0xFF));
        out.push_back(static_cast<unsigned char>(unit >> 8));
    }
    out.push_back(0);
    out.push_back(0);
    return out;
}

CopyDataStatus DecodeCopyData(const unsigned char* bytes, size_t size, CopyDataMessage& message,
                              size_t& consumed) {
    if (size < kCopyDataHeaderBytes) {
        return CopyDataStatus::NeedMore;
    }
    const uint32_t byteCount = GetUint32(bytes + 4);
    // Checked before waiting for the text, so a bad count is refused from the header alone.
    if (byteCount > kCopyDataMaxTextBytes || byteCount % 2 != 0) {
        return CopyDataStatus::Malformed;
    }
    // The subtraction cannot wrap, since size is at least the header here.
    if (size - kCopyDataHeaderBytes < byteCount) {
        return CopyDataStatus::NeedMore;
    }
    message.code = GetUint32(bytes);
    message.text.clear();
    const unsigned char* data = bytes + kCopyDataHeaderBytes;
    for (uint32_t i = 0; i < byteCount; i += 2) {
        const char16_t unit = static_cast<char16_t>(data[i] | data[i + 1] << 8);
        if (unit == 0) {
            break;
        }
        message.text.push_back(unit);
    }
    // The whole byte count is consumed even when a 0 ended the text early, so the next message is
    // read from its true start.
    consumed = kCopyDataHeaderBytes + byteCount;
    return CopyDataStatus::Complete;
}
