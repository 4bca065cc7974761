// Any bytes as what a running copy receives on its socket, whole or in pieces: messages are
// read one after another, a malformed or oversized one ends the stream, and what decodes is
// encoded again to the same bytes when it was written the way the sender writes it.
#include "startup/CopyDataMessage.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

struct Received {
    std::vector<CopyDataMessage> messages;
    bool malformed = false;
};

bool SameMessages(const Received& a, const Received& b) {
    if (a.malformed != b.malformed || a.messages.size() != b.messages.size()) {
        return false;
    }
    for (size_t i = 0; i < a.messages.size(); ++i) {
        if (a.messages[i].code != b.messages[i].code || a.messages[i].text != b.messages[i].text) {
            return false;
        }
    }
    return true;
}

// Checks one decoded message against the bytes it came from.
void CheckMessage(const unsigned char* bytes, size_t consumed, const CopyDataMessage& message) {
    const size_t textBytes = consumed - kCopyDataHeaderBytes;
    if (consumed < kCopyDataHeaderBytes || textBytes > kCopyDataMaxTextBytes ||
        message.text.size() * 2 > textBytes || message.text.find(u'\0') != std::u16string::npos) {
        std::abort();
    }
    const std::vector<unsigned char> again = EncodeCopyData(message.code, message.text);
    const bool senderForm = textBytes == (message.text.size() + 1) * 2;
    if (senderForm && !std::equal(again.begin(), again.end(), bytes, bytes + consumed)) {
        std::abort();
    }
    CopyDataMessage back;
    size_t backConsumed = 0;
    if (DecodeCopyData(again.data(), again.size(), back, backConsumed) !=
            CopyDataStatus::Complete ||
        backConsumed != again.size() || back.code != message.code || back.text != message.text) {
        std::abort();
    }
}

// Reads whole messages from the front of buffer as they arrive, as the running copy does.
bool DeliverComplete(std::vector<unsigned char>& buffer, Received& received) {
    for (;;) {
        CopyDataMessage message;
        size_t consumed = 0;
        const CopyDataStatus status =
            DecodeCopyData(buffer.data(), buffer.size(), message, consumed);
        if (status != CopyDataStatus::Complete) {
            return status == CopyDataStatus::NeedMore;
        }
        if (consumed == 0 || consumed > buffer.size()) {
            std::abort(); // the stream must move on and stay within what arrived
        }
        CheckMessage(buffer.data(), consumed, message);
        buffer.erase(buffer.begin(), buffer.begin() + static_cast<long>(consumed));
        received.messages.push_back(std::move(message));
    }
}

Received Receive(const uint8_t* data, size_t size, size_t chunk) {
    Received received;
    std::vector<unsigned char> buffer;
    for (size_t at = 0; at < size && !received.malformed; at += chunk) {
        const size_t n = std::min(chunk, size - at);
        buffer.insert(buffer.end(), data + at, data + at + n);
        received.malformed = !DeliverComplete(buffer, received);
    }
    return received;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte chooses how the rest arrives: all at once, or in pieces of 1..255 bytes.
    const size_t chunk = data[0] == 0 ? size : data[0];
    const Received whole = Receive(data + 1, size - 1, size);
    const Received pieces = Receive(data + 1, size - 1, chunk);
    if (!SameMessages(whole, pieces)) {
        std::abort(); // how the bytes are split on the way must not matter
    }
    return 0;
}
