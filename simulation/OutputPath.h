#pragma once
// Where a simulation writes its result files.
class CCharW;

inline constexpr const char16_t* kDefaultResultName = u"シミュレーション結果";
inline constexpr const char16_t* kFolderFailedMessage =
    u"指定されたフォルダの作成に失敗しました。あと、ネットワークドライブには対応していません（てけ"
    u"と）";

// path := the output folder (made when missing) + the safe file name with ".txt". When the
// folder can neither be found nor made, appends the failure message to report (on a line of its
// own) and returns -1; otherwise 0.
int BuildOutputPath(const char16_t* folderText, const char16_t* nameText, CCharW& report,
                    CCharW& path);
