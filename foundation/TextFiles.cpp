/*
 * Saves and loads whole UTF-16 texts and lists of lines, and appends to files. Both saves first
 * let the collision policy settle path, then hand a callback for the body to WriteWholeFile, which
 * writes the mark before it and commits after it. Their units pass through WriteUnits, which
 * replaces escaped bytes, while AppendText writes its units directly. LoadLines builds on
 * LoadText, so a leading mark never becomes part of the first line.
 */
#include "foundation/TextFiles.h"

#include "foundation/CCharArrayW.h"
#include "foundation/CCharW.h"
#include "foundation/CFileSP.h"
#include "foundation/Paths.h"
#include "platform/FileNames.h"
#include "platform/FilesAtomic.h"

#include <algorithm>
#include <bit>
#include <string>

// Units go to and from the disk as they lie in memory, which is the files' little-endian order.
static_assert(std::endian::native == std::endian::little);

namespace {

constexpr unsigned char kByteOrderMark[] = {0xFF, 0xFE};
constexpr char16_t kMarkUnit = 0xFEFF;
constexpr char16_t kSwappedMarkUnit = 0xFFFE;
constexpr size_t kLineBufferUnits = 32768;

// Writes the byte-order mark and then what writeBody writes as a new file that replaces path.
template <typename Body> bool WriteWholeFile(const CCharW& path, int32_t& status, Body writeBody) {
    AtomicFileWriter writer;
    if (writer.Begin(TextToFileName(path.GetText())) != FileCause::None) {
        status = FileStatusOpenFailed;
        return false;
    }
    status = FileStatusOk;
    // The first failure ends the chain before Commit, so a half-written file does not replace
    // path. status stays FileStatusOk in that case; only the result tells.
    return writer.Write(kByteOrderMark, sizeof kByteOrderMark) == FileCause::None &&
           writeBody(writer) && writer.Commit(true) == FileCause::None;
}

// Escaped bytes of file names go out as U+FFFD, so that no file gets a lone surrogate.
bool WriteUnits(AtomicFileWriter& writer, const char16_t* units, size_t count) {
    std::u16string shown;
    for (size_t at = 0; at < count; at += kLineBufferUnits) {
        shown.assign(units + at, std::min(kLineBufferUnits, count - at));
        // The unit before the chunk lets the call see across the cut: the second chunk starts at
        // 32768 and gets units[32767].
        ShowEscapedBytes(shown, at > 0 ? units[at - 1] : 0);
        if (writer.Write(shown.data(), shown.size() * sizeof(char16_t)) != FileCause::None) {
            return false;
        }
    }
    return true;
}

// The items go out through one small buffer: few writes, and no joined copy of a long list.
bool WriteLines(AtomicFileWriter& writer, const CCharArrayW& list) {
    std::u16string buffer;
    buffer.reserve(kLineBufferUnits);
    for (int i = 0; i < list.GetCount(); ++i) {
        buffer.append(list.GetAt(i), static_cast<size_t>(list.GetLengthAt(i))).append(u"\r\n");
        // Checked after a whole item and its CR LF, so the buffer can pass kLineBufferUnits;
        // WriteUnits cuts it into chunks again.
        if (buffer.size() >= kLineBufferUnits) {
            if (!WriteUnits(writer, buffer.data(), buffer.size())) {
                return false;
            }
            buffer.clear();
        }
    }
    // Writes what is left. For an empty list that is nothing, and the file holds just the mark.
    return WriteUnits(writer, buffer.data(), buffer.size());
}

} // namespace

int SaveText(CCharW& text, CCharW& path, CollisionPolicy policy) {
    if (ApplyCollisionPolicy(path, policy, text.lastError) != 0) {
        return -1;
    }
    const auto writeText = [&text](AtomicFileWriter& writer) {
        return WriteUnits(writer, text.GetText(), static_cast<size_t>(text.GetLength()));
    };
    return WriteWholeFile(path, text.lastError, writeText) ? 0 : -1;
}

long long LoadText(CCharW& text, const char16_t* path) {
    CFileSP file;
    long long size = OpenRead(file, path, text.lastError);
    if (size < 0) {
        return -1;
    }
    text.Allocate(static_cast<int>(size));
    long long got = file.Read(text.GetText(), size);
    if (got < 0) {
        text.GetText()[0] = 0;
        return -1;
    }
    // Bytes become units here: 10 bytes, a mark and 4 characters, end at index 5. With 11 bytes
    // the index is still 5, and the terminator overwrites the odd byte.
    text.GetText()[got / 2] = 0;
    char16_t first = text.GetText()[0];
    if (first == kMarkUnit || first == kSwappedMarkUnit) {
        text.SkipChars(1);
    }
    // Counts bytes with the mark, so a file of just a mark gives 2 and an empty text.
    return size;
}

int AppendText(const CCharW& text, const char16_t* path) {
    CFileSP file;
    int32_t status = 0;
    if (OpenAppend(file, path, status) != 0) {
        return 0;
    }
    long long lengthBefore = file.SeekToEnd();
    if (file.WriteText(text.GetText(), text.GetLength()) != 0) {
        file.Truncate(lengthBefore);
        return 0;
    }
    return file.Close() == 0 ? 1 : 0;
}

int SaveLines(const CCharArrayW& list, CCharW& path, CollisionPolicy policy) {
    int32_t status = 0;
    if (ApplyCollisionPolicy(path, policy, status) != 0) {
        return -1;
    }
    const auto writeLines = [&list](AtomicFileWriter& writer) { return WriteLines(writer, list); };
    return WriteWholeFile(path, status, writeLines) ? 0 : -1;
}

int LoadLines(CCharArrayW& list, const char16_t* name) {
    CCharW path;
    ResolveFilePath(path, name);
    CCharW content;
    if (LoadText(content, path.GetText()) < 0) {
        return -1;
    }
    list.RemoveAll();
    CCharW line;
    // Each pass takes one line off the front of content; what follows the last CR LF stays there
    // for the check below. "a", CR LF, CR LF, "b" gives "a" here, skips the empty line, and adds
    // "b" afterwards.
    while (content.SplitAt(u"\r\n", line) == 0) {
        if (line.GetLength() > 0) {
            list.Add(line.GetText());
        }
    }
    if (content.GetLength() > 0) {
        list.Add(content.GetText());
    }
    return list.GetCount() > 0 ? 0 : -1;
}
