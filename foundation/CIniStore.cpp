/*
 * Holds an INI file as sections of lines, where a line keeps its raw text beside the key and value
 * parsed from it. Load fills the sections through Parse, Get and Set share FindEntry for the
 * lookup, and Save joins the raw texts again through Serialise. Because Set rebuilds the text of
 * just the line it touches, the other lines go out as they came in, apart from their line ends.
 * Load comes first, as it sets the path for Save and decides whether Save may write.
 */
#include "foundation/CIniStore.h"

#include "foundation/CCharW.h"
#include "foundation/IniLines.h"
#include "platform/FileNames.h"
#include "platform/Files.h"
#include "platform/FilesAtomic.h"
#include "platform/FilesEntry.h"
#include "platform/Utf8.h"

#include <algorithm>

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

enum class ReadOutcome {
    Read,
    Missing,
    Failed,
};

// Missing is kept apart from Failed because Load lets a missing file be created by a later Save
// but blocks Save after a failed read.
ReadOutcome ReadSmallFile(const std::string& path, std::string& bytes) {
    FileHandle file;
    FileCause cause = file.Open(path, FileOpenMode::Read);
    if (cause == FileCause::FileNotFound) {
        return ReadOutcome::Missing;
    }
    long long length = 0;
    if (cause != FileCause::None || file.GetLength(length) != FileCause::None ||
        length > CIniStore::kMaxFileBytes) {
        return ReadOutcome::Failed;
    }
    bytes.resize(static_cast<size_t>(length));
    size_t got = 0;
    if (file.Read(bytes.data(), bytes.size(), got) != FileCause::None) {
        return ReadOutcome::Failed;
    }
    bytes.resize(got);
    return ReadOutcome::Read;
}

} // namespace

int CIniStore::Load(const char16_t* filePath) {
    path = filePath;
    sections.clear();
    changed = false;
    hasByteOrderMark = false;
    std::string bytes;
    ReadOutcome outcome = ReadSmallFile(TextToFileName(path), bytes);
    saveRefused = outcome == ReadOutcome::Failed;
    if (outcome != ReadOutcome::Read) {
        return -1;
    }
    std::string_view content(bytes);
    hasByteOrderMark = content.starts_with(kUtf8Mark);
    if (hasByteOrderMark) {
        content.remove_prefix(kUtf8Mark.size());
    }
    Parse(Utf8ToUtf16(content));
    return 0;
}

void CIniStore::Parse(std::u16string_view content) {
    // Lines ahead of the first header go into this section without a header, so sections.back()
    // below is valid from the first line on. FindEntry skips it, so its entries are written back
    // but never found by Get.
    sections.push_back(Section{});
    while (!content.empty()) {
        size_t end = content.find(u'\n');
        std::u16string_view text = content.substr(0, end);
        // A last line without LF takes the rest; npos + 1 would wrap to 0 and the loop would not
        // end.
        content.remove_prefix(end == content.npos ? content.size() : end + 1);
        // Every CR before the LF: lines are saved with LF alone, so one kept CR would be taken
        // off at the next load and change a value that nobody wrote.
        while (text.ends_with(u'\r')) {
            text.remove_suffix(1);
        }
        IniLine parsed = ParseIniLine(text);
        if (parsed.kind == IniLineKind::Section) {
            // The section is opened before the line is stored, which makes the header lines[0] of
            // its own section; Set depends on that.
            sections.push_back(Section{parsed.name, true, {}});
        }
        Line line{std::u16string(text), {}, {}};
        if (parsed.kind == IniLineKind::Entry) {
            line.key = parsed.name;
            line.value = parsed.value;
        }
        sections.back().lines.push_back(std::move(line));
    }
}

// The first match in file order wins, for Get and Set alike. When a section name occurs twice and
// the first block lacks the key, the later block is searched too.
bool CIniStore::FindEntry(std::u16string_view section, std::u16string_view key,
                          Position& found) const {
    for (size_t s = 0; s < sections.size(); ++s) {
        if (!sections[s].hasHeader || !EqualsIgnoringAsciiCase(sections[s].name, section)) {
            continue;
        }
        const std::vector<Line>& lines = sections[s].lines;
        for (size_t l = 0; l < lines.size(); ++l) {
            if (!lines[l].key.empty() && EqualsIgnoringAsciiCase(lines[l].key, key)) {
                found = Position{s, l};
                return true;
            }
        }
    }
    return false;
}

void CIniStore::Get(const char16_t* section, const char16_t* key, const char16_t* def,
                    CCharW& out) const {
    Position found{};
    if (FindEntry(section, key, found)) {
        out.SetText(sections[found.section].lines[found.line].value.c_str());
    } else {
        out.SetText(def);
    }
}

CIniStore::Section& CIniStore::SectionFor(std::u16string_view name) {
    for (Section& candidate : sections) {
        if (candidate.hasHeader && EqualsIgnoringAsciiCase(candidate.name, name)) {
            return candidate;
        }
    }
    Section added{std::u16string(name), true, {}};
    added.lines.push_back(Line{u"[" + std::u16string(name) + u"]", {}, {}});
    sections.push_back(std::move(added));
    return sections.back();
}

int CIniStore::Set(const char16_t* section, const char16_t* key, const char16_t* value) {
    if (!IsWritableSectionName(section) || !IsWritableKeyName(key) || !IsWritableValue(value)) {
        return -1;
    }
    Position found{};
    if (FindEntry(section, key, found)) {
        Line& entry = sections[found.section].lines[found.line];
        if (entry.value != value) {
            // The key keeps the spelling of the file, but blanks around the equals sign go: Width
            // = 5 set to 7 under the name width becomes Width=7.
            entry.text = entry.key + u"=" + FormatIniValue(value);
            entry.value = value;
            changed = true;
        }
        return 0;
    }
    std::vector<Line>& lines = SectionFor(section).lines;
    // A new key goes behind the section's last key, before any blank lines that end it.
    auto lastEntry = std::find_if(lines.rbegin(), lines.rend() - 1,
                                  [](const Line& line) { return !line.key.empty(); });
    // With the lines [a], x=1 and a blank one, the reverse search stops at x=1 and base() points
    // behind it, at the blank line. With no key at all it stops at rend() - 1, the header, and the
    // new entry lands directly below it.
    lines.insert(lastEntry.base(),
                 Line{std::u16string(key) + u"=" + FormatIniValue(value), key, value});
    changed = true;
    return 0;
}

std::u16string CIniStore::Serialise() const {
    std::u16string content;
    for (const Section& section : sections) {
        for (const Line& line : section.lines) {
            content += line.text;
            content += u'\n';
        }
    }
    return content;
}

int CIniStore::Save(bool syncToDisk) {
    if (saveRefused) {
        return -1;
    }
    if (!changed) {
        return 0;
    }
    // The mark goes back when the file had one: a line that begins with U+FEFF after it must not
    // become the mark of the next load.
    std::string bytes = hasByteOrderMark ? std::string(kUtf8Mark) : std::string();
    bytes += Utf16ToUtf8(Serialise());
    AtomicFileWriter writer;
    if (writer.Begin(TextToFileName(path)) != FileCause::None ||
        writer.Write(bytes.data(), bytes.size()) != FileCause::None ||
        writer.Commit(syncToDisk) != FileCause::None) {
        return -1;
    }
    // Cleared only after the commit, so a failed Save can be repeated and still writes.
    changed = false;
    return 0;
}
