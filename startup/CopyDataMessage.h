#pragma once
// The message one copy of the program sends to the running copy: a 32-bit code and a UTF-16
// text with its terminating 0. On the wire: code (4 bytes, little-endian), byte count of the
// text (4 bytes, little-endian), then the text as UTF-16LE including the terminating 0.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Codes the running copy acts on.
constexpr uint32_t kCopyDataHandOff = 0; // another start: come to the front
constexpr uint32_t kCopyDataBalloon = 1; // tray balloon and tip
constexpr uint32_t kCopyDataTrayTip = 4; // tray tip only

constexpr size_t kCopyDataHeaderBytes = 8;
// Larger messages are refused: the running copy never buffers more than this.
constexpr size_t kCopyDataMaxTextBytes = 1u << 20;

struct CopyDataMessage {
    uint32_t code = 0;
    std::u16string text;
};

// The bytes of one message; a text too long for the bound is cut to fit.
std::vector<unsigned char> EncodeCopyData(uint32_t code, std::u16string_view text);

enum class CopyDataStatus : int {
    NeedMore = 0,  // the bytes so far are the start of a well-formed message
    Complete = 1,  // message and consumed are set
    Malformed = 2, // byte count too large or odd: the connection is to be dropped
};

// Reads one message from the front of bytes. The text is taken up to its first 0 and never
// beyond the byte count given.
CopyDataStatus DecodeCopyData(const unsigned char* bytes, size_t size, CopyDataMessage& message,
                              size_t& consumed);
