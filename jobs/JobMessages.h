#pragma once
// The fixed messages of the jobs, spoken by the little character of the log.
class CWorkThread;

inline constexpr const char16_t* kStartMessage = u"∩（＞ヮ＜）q＜はじめるよー！";
inline constexpr const char16_t* kProgressMessage = u"∩（＞ヮ＜）q＜がんばってるよー！ （";
inline constexpr const char16_t* kProgressMessageAlt = u"∩（≧ヮ≦）q＜がんばってるよー！ （";
inline constexpr const char16_t* kProgressClose = u"％）";
inline constexpr const char16_t* kStoppingMessage = u"∩（＞ヮ＜）q＜中止するよー！　";
inline constexpr const char16_t* kWaitingMessage = u"∩（＞ヮ＜）q＜あとちょっとだよー！　";
inline constexpr const char16_t* kWaitingMessageAlt = u"∩（≧ヮ≦）q＜あとちょっとだよー！　";
inline constexpr const char16_t* kProvisionalMessage =
    u"∩（＞ヮ＜）q＜中止して暫定結果を出すよー！　";
inline constexpr const char16_t* kFinishMessage = u"∩（＞ヮ＜）q＜おわったよー！";
inline constexpr const char16_t* kAbortedMessage = u"∩（＞ヮ＜）q＜中止したよー！";
inline constexpr const char16_t* kSweepStartMessage = u"∩（＞ヮ＜）q＜連続処理がんばるよー！";
inline constexpr const char16_t* kSweepFinishMessage = u"∩（＞ヮ＜）q＜連続処理がおわったよー！";
inline constexpr const char16_t* kSweepAbortedMessage = u"∩（＞ヮ＜）q＜連続処理も中止したよー！";
inline constexpr const char16_t* kThreadStartFailedMessage =
    u"∩（＞ヮ＜）q＜スレッドを作れなかったから中止するよー！　";
inline constexpr const char16_t* kOutOfMemoryMessage =
    u"メモリが足りなくなったから、結果を書かずに中止したよー！ ＞∩（＞ヮ＜）q";

// Writes the start message (after an empty line) and takes the start time of the job's timing.
void WriteStartMessage(CWorkThread& context);
// Writes the finish message on a new line, followed by the elapsed time.
void WriteFinishMessage(CWorkThread& context);
// The finish message when finished is non-zero, else the abort message; either with the elapsed
// time.
void WriteEndMessage(CWorkThread& context, int finished);
// Ends the last line with " （duration）", counted from the context's start time.
void WriteElapsedTime(CWorkThread& context);
