#include "record/IndexRow.h"

namespace {

// Each step maps the state one to one for a given word and the word one to one for a given state,
// so a single changed word always changes the result; the bytes are taken in little-endian order
// so an index moved to another machine keeps its checks.
class CRowHasher {
public:
    // Each check its own start, so that one check's value never passes for the other's.
    explicit CRowHasher(uint64_t seed) : state(seed) {}

    void Word(uint64_t word) {
        state = (state ^ word) * 0x9E3779B97F4A7C15ULL;
        state ^= state >> 29;
    }
    void Number(int64_t value) { Word(static_cast<uint64_t>(value)); }
    // The length first, so that no two lists of texts give the same words.
    void Text(std::string_view bytes) {
        Word(bytes.size());
        size_t at = 0;
        for (; at + 8 <= bytes.size(); at += 8) {
            Word(LittleEndian(bytes.data() + at, 8));
        }
        if (at < bytes.size()) {
            Word(LittleEndian(bytes.data() + at, bytes.size() - at));
        }
    }
    // Spreads every bit of the state over the result (the finaliser of MurmurHash3).
    uint64_t Result() const {
        uint64_t mixed = state;
        mixed = (mixed ^ (mixed >> 33)) * 0xFF51AFD7ED558CCDULL;
        mixed = (mixed ^ (mixed >> 33)) * 0xC4CEB9FE1A85EC53ULL;
        return mixed ^ (mixed >> 33);
    }

private:
    static uint64_t LittleEndian(const char* bytes, size_t count) {
        uint64_t word = 0;
        for (size_t i = 0; i < count; ++i) {
            word |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
        }
        return word;
    }

    uint64_t state;
};

} // namespace

uint64_t StampCheck(std::string_view key, const FileStamp& stamp) {
    CRowHasher hasher(0x51525332); // "QRS2": the stamp of a row of the second layout
    hasher.Text(key);
    hasher.Number(stamp.size);
    hasher.Number(stamp.modifiedNs);
    hasher.Number(stamp.changeNs);
    hasher.Number(static_cast<int64_t>(stamp.fileId));
    return hasher.Result();
}

uint64_t HeadCheck(std::string_view key, const IndexRowHead& head) {
    CRowHasher hasher(0x51524832); // "QRH2"
    hasher.Text(key);
    hasher.Number(head.readable ? 1 : 0);
    hasher.Text(head.played);
    hasher.Text(head.name1);
    hasher.Text(head.name2);
    hasher.Number(head.games1);
    hasher.Number(head.games2);
    return hasher.Result();
}
