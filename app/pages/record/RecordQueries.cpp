/*
 * Answers the page's questions from the index file and turns each failure into a status and a log
 * line. Both queries open the index through OpenAsLeft, run their database call and hold the
 * result against what the page shows; a step runs only while the status is still Answered. The
 * first step that fails therefore decides the reason given.
 */
#include "app/pages/record/RecordQueries.h"

#include "app/pages/record/TableOdds.h"
#include "platform/FilesEntry.h"
#include "platform/Utf8.h"
#include "record/ReplayIndex.h"

namespace {

// What the page does without an answer, in the log's words.
constexpr const char16_t* kKeptTable = u"から、表はそのままにしておくよー！ ＞∩（＞ヮ＜）q";
constexpr const char16_t* kNoList = u"から、試合の一覧は出せないよー！ ＞∩（＞ヮ＜）q";
// These pieces are joined in order: the path, then the reason, then kKeptTable or kNoList, which
// starts with "から" and so completes the sentence.
constexpr const char16_t* kInUse = u"が使えなかった（ほかのQuorvaneが使用中かも）";
constexpr const char16_t* kUnusable = u"が使えなかった";
constexpr const char16_t* kMissing = u"が見つからなかった";
constexpr const char16_t* kMadeAnew = u"索引が空になった";
constexpr const char16_t* kChanged =
    u"索引の中身が表を作ったときと変わっていた（処理を開始すれば新しい表になるよ）";

// The index file as the scans left it: Answered, or IndexUnusable with why it cannot be asked.
// An index made in its place, empty or in memory, holds none of the replays and is never asked.
QueryStatus OpenAsLeft(CReplayIndex& index, const std::string& path, std::u16string& why) {
    const std::u16string shownPath = Utf8ToUtf16(path);
    // Checked before Open, so that a missing file is reported as missing and no index is opened in
    // its place.
    if (!EntryExists(path)) {
        why = shownPath + kMissing;
        return QueryStatus::IndexUnusable;
    }
    std::u16string opened;
    const int status = index.Open(path, opened);
    if (status != 0 || index.InMemory()) {
        why = shownPath + (index.HeldElsewhere() ? kInUse : kUnusable);
        return QueryStatus::IndexUnusable;
    }
    if (!opened.empty()) {
        // Set aside as broken or of another version, and made anew.
        why = opened + u"\r\n" + kMadeAnew;
        return QueryStatus::IndexUnusable;
    }
    return QueryStatus::Answered;
}

// Why a query on an index that opened failed: another copy in the way, or the file itself.
std::u16string QueryFailure(const std::string& path, int sqliteStatus) {
    return Utf8ToUtf16(path) +
           (ClassifyIndexStatus(sqliteStatus) == kIndexInUse ? kInUse : kUnusable);
}

// Compares the number of matches and the sums of games. For a line of 3 matches at 25 to 18, a
// list of 3 matches that adds up to 24 to 18 is refused.
bool SameGames(const std::vector<OpponentMatch>& matches, const OpponentLine& line) {
    long long won = 0;
    long long lost = 0;
    for (const OpponentMatch& match : matches) {
        won += match.myGames;
        lost += match.theirGames;
    }
    return static_cast<int>(matches.size()) == line.matches && won == line.gamesWon &&
           lost == line.gamesLost;
}

} // namespace

// Other filters only move replays between these counts: 40 matches and skips of 3, 5, 1 and 2 make
// 51, and so do 30 matches with 15 out of range instead of 5. The cast comes first so that the
// whole sum is done in long long.
long long ReplaysBehind(const RecordTable& table) {
    const RecordSkips& skips = table.skips;
    return static_cast<long long>(table.total.matches) + skips.tooShort + skips.outOfRange +
           skips.bothSides + skips.neitherSide;
}

TableAnswer QueryTable(const std::string& indexPath, const RecordSource& source,
                       long long replaysShown, int firstTo, const std::function<bool()>& stale) {
    TableAnswer answer;
    CReplayIndex index;
    std::u16string why;
    answer.status = OpenAsLeft(index, indexPath, why);
    if (answer.status == QueryStatus::Answered) {
        const int status = ComputeRecordTable(index.Database(), source.folder, source.recursive,
                                              source.filter, nullptr, answer.table);
        if (status != 0) {
            answer.status = QueryStatus::IndexUnusable;
            why = QueryFailure(indexPath, status);
        }
    }
    if (answer.status == QueryStatus::Answered && ReplaysBehind(answer.table) != replaysShown) {
        answer.status = QueryStatus::IndexChanged;
        why = kChanged;
    }
    // After a failure the table may already be filled, so callers have to look at status before
    // using it.
    if (answer.status != QueryStatus::Answered) {
        answer.note = why + kKeptTable;
        return answer;
    }
    // The odds come last, once the table is known to match the page. Giving up here sets Stale and
    // leaves the note empty, so there is nothing to log.
    if (!ComputeTableOdds(answer.table, firstTo, stale, answer.odds))
        answer.status = QueryStatus::Stale;
    return answer;
}

MatchAnswer QueryMatches(const std::string& indexPath, const RecordSource& source,
                         const std::u16string* opponent, const OpponentLine& line) {
    MatchAnswer answer;
    CReplayIndex index;
    std::u16string why;
    answer.status = OpenAsLeft(index, indexPath, why);
    if (answer.status == QueryStatus::Answered) {
        const int status = LoadOpponentMatches(index.Database(), source.folder, source.recursive,
                                               source.filter, opponent, nullptr, answer.matches);
        if (status != 0) {
            answer.status = QueryStatus::IndexUnusable;
            why = QueryFailure(indexPath, status);
        }
    }
    if (answer.status == QueryStatus::Answered && !SameGames(answer.matches, line)) {
        answer.status = QueryStatus::IndexChanged;
        why = kChanged;
    }
    if (answer.status != QueryStatus::Answered) {
        answer.note = why + kNoList;
        // Matches may have been loaded before the check failed; clearing them keeps a list that
        // disagrees with the line from being shown.
        answer.matches.clear();
    }
    return answer;
}
