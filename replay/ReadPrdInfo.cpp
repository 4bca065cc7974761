/*
 * Gets a replay head either from disk or from a head read earlier, and passes both through the
 * same decoding step, so the two ways give the same verdicts and messages. Failures go through two
 * small helpers that add a line to errors and pick the verdict: one for facts about the file, one
 * for failures that may pass. A caller that needs only success or failure uses the bool form,
 * which wraps the disk read.
 */
#include "replay/ReadPrdInfo.h"

#include "foundation/CCharW.h"
#include "foundation/CFileSP.h"
#include "foundation/FileOpen.h"
#include "platform/HeadReadAhead.h"
#include "replay/PrdHead.h"

namespace {

constexpr const char16_t* kCannotOpen = u"が開けなかったよー！ ＞∩（＞ヮ＜）q";
constexpr const char16_t* kTooShort = u"は読み込めなかったよー！ ＞∩（＞ヮ＜）q";
constexpr const char16_t* kNotReplay =
    u"はBミュラの録画ファイルじゃなさそうだよー！ ＞∩（＞ヮ＜）q";
constexpr const char16_t* kBadDate = u"は対戦日時が不正だよー！ ＞∩（＞ヮ＜）q";
constexpr const char16_t* kReadError = u"の読み込みでエラー発生だよー！ ＞∩（＞ヮ＜）q";

bool Fail(const CCharW& path, const char16_t* reason, CCharW& errors) {
    // The break goes before a new line rather than after it, so the text never gains a trailing
    // one here.
    if (errors.GetText()[0] != 0) {
        errors.Append(u"\r\n");
    }
    errors.Append(path);
    errors.Append(reason);
    return false;
}

PrdRead Refuse(const CCharW& path, const char16_t* reason, CCharW& errors) {
    Fail(path, reason, errors);
    return PrdRead::NotReplay;
}

PrdRead NotRead(const CCharW& path, const char16_t* reason, CCharW& errors) {
    Fail(path, reason, errors);
    return PrdRead::NotRead;
}

const char16_t* DescribeCheck(PrdHeadCheck check) {
    switch (check) {
    case PrdHeadCheck::TooShort:
        return kTooShort;
    case PrdHeadCheck::NotReplay:
        return kNotReplay;
    // DecodeHead asks only about failed checks, so Ok does not get here and BadDate is what
    // remains.
    default:
        return kBadDate;
    }
}

PrdRead DecodeHead(CCharW& path, const unsigned char* head, std::size_t size, CPrdInfo& info,
                   CCharW& errors) {
    const PrdHeadCheck check = DecodePrdHead(head, size, info);
    if (check != PrdHeadCheck::Ok) {
        return Refuse(path, DescribeCheck(check), errors);
    }
    return PrdRead::Replay;
}

} // namespace

bool ReadPrdInfo(CCharW& path, CPrdInfo& info, CCharW& errors) {
    return ReadPrdHead(path, info, errors) == PrdRead::Replay;
}

PrdRead ReadPrdHead(CCharW& path, CPrdInfo& info, CCharW& errors) {
    CFileSP file;
    int32_t status = 0;
    if (OpenRead(file, path.GetText(), status) < 0) {
        // Too long for a replay is a fact about the file; any other failure is of the moment.
        return status == FileStatusTooLarge ? Refuse(path, kCannotOpen, errors)
                                            : NotRead(path, kCannotOpen, errors);
    }
    unsigned char head[kPrdHeadSize];
    // A short file is no read error: got is then below kPrdHeadSize, and DecodePrdHead answers
    // TooShort before it looks at the unfilled bytes.
    const long long got = file.Read(head, kPrdHeadSize);
    if (got < 0) {
        path.lastError = FileErrorNumber(static_cast<int>(file.GetCause()));
        return NotRead(path, kReadError, errors);
    }
    return DecodeHead(path, head, static_cast<std::size_t>(got), info, errors);
}

PrdRead TakePrdInfo(CCharW& path, const FileHead& head, CPrdInfo& info, CCharW& errors) {
    switch (head.outcome) {
    case FileHeadOutcome::NotOpened:
        return NotRead(path, kCannotOpen, errors);
    case FileHeadOutcome::TooLarge:
        return Refuse(path, kCannotOpen, errors);
    case FileHeadOutcome::ReadFailed:
        path.lastError = FileErrorNumber(static_cast<int>(head.cause));
        return NotRead(path, kReadError, errors);
    // Only this outcome goes on to decoding; the others have returned with their message.
    case FileHeadOutcome::Read:
        break;
    }
    return DecodeHead(path, head.bytes, head.size, info, errors);
}

void AppendCannotOpen(const CCharW& path, CCharW& errors) {
    Fail(path, kCannotOpen, errors);
}
