#pragma once
// The settings file held in memory: load once, answer many Gets, take many Sets, save once.
// Sections and keys are found ignoring the case of A-Z; lines the store does not know (other
// keys and sections, comments, unreadable lines) are written back where they were. Save
// replaces the file atomically, so a crash or a full disk never leaves a half-written file.
#include <string>
#include <vector>

class CCharW;

class CIniStore {
public:
    // Files larger than this are no settings file; they are neither read nor overwritten.
    static constexpr long long kMaxFileBytes = 1024 * 1024;

    CIniStore() = default;
    CIniStore(const CIniStore&) = delete;
    CIniStore& operator=(const CIniStore&) = delete;
    virtual ~CIniStore() = default;

    // Reads the UTF-8 file at path: 0, or -1 when it is missing or cannot be read (the store is
    // then empty). Save writes to the same path.
    int Load(const char16_t* path);
    // out := the value of key in section, or def when either is missing.
    void Get(const char16_t* section, const char16_t* key, const char16_t* def, CCharW& out) const;
    // Sets the value, adding the key (at the end of its section) or the section (at the end of
    // the file) when missing: 0, or -1 when a name or the value cannot be written as one line.
    int Set(const char16_t* section, const char16_t* key, const char16_t* value);
    // Writes the file when something changed: 0, or -1 with the old file left as it was. A file
    // that existed but could not be read is never overwritten. syncToDisk: also survive a power
    // cut (costs a flush; leave it off for saves made very often).
    int Save(bool syncToDisk = true);

private:
    struct Line {
        std::u16string text;
        std::u16string key; // empty unless the line is an entry
        std::u16string value;
    };
    struct Section {
        std::u16string name;
        bool hasHeader = false;  // false only for the lines before the first section header
        std::vector<Line> lines; // the header line first, when there is one
    };
    struct Position {
        size_t section;
        size_t line;
    };

    void Parse(std::u16string_view content);
    bool FindEntry(std::u16string_view section, std::u16string_view key, Position& found) const;
    Section& SectionFor(std::u16string_view name);
    std::u16string Serialise() const;

    std::u16string path;
    std::vector<Section> sections;
    bool changed = false;
    bool saveRefused = false;
    bool hasByteOrderMark = false;
};
