/*
 * Turns inputs and run results into keyed blocks of text lines for the tree. ExactBlocks depends
 * only on the current inputs and AccuracyBlocks only on the last runs, so a caller can redo one
 * and keep the other.
 */
#include "app/pages/exact/ExactBlocks.h"

#include "analysis/ExactText.h"
#include "app/pages/exact/ExactPageInputs.h"
#include "app/pages/exact/RunAccuracy.h"

namespace {

// Mode 0 adds nothing, 1 means games given, and any other value is worded as games received.
std::u16string HandicapText(int mode, int amount) {
    if (mode == 0)
        return u"";
    return (mode == 1 ? u"／ハンデをあげる（" : u"／ハンデをもらう（") + IntegerText(amount) +
           u"本）";
}

// The accuracy lines, their header naming the run they judge.
TreeBlock AccuracyBlock(const std::u16string& key, const std::u16string& run,
                        const std::vector<LabelledAccuracy>& rates) {
    TreeBlock block{key, AccuracyLines(rates), true};
    // The run is appended to the first line, so AccuracyLines must return at least one.
    block.lines.front() += u"：" + run;
    return block;
}

std::u16string SetRunText(const SetRunCounts& run) {
    return u"前回のセットシミュレーション（" + RateText(run.winRate) + u"％／" +
           IntegerText(run.firstTo) + u"先" + HandicapText(run.handicapMode, run.handicapAmount) +
           u"／" + IntegerText(static_cast<int64_t>(run.Matches())) + u"試合）";
}

std::u16string ChallengerRunText(const ChallengerRunCounts& run) {
    return u"前回のルペリさんへの挑戦（週" + IntegerText(run.challengesPerWeek) + u"回／" +
           IntegerText(run.weeks) + u"週／" + RateText(run.winRate) + u"％／" +
           IntegerText(run.firstTo) + u"先／" + IntegerText(static_cast<int64_t>(run.worlds)) +
           u"個の平行世界）";
}

} // namespace

std::vector<TreeBlock> ExactBlocks(const ExactInputs& inputs) {
    // Checked first, so that no exact line is computed for a match beyond the limit; the note
    // takes the place of all three blocks.
    if (inputs.firstTo > kLongestExactMatch)
        return {{u"match", {LongMatchNote(inputs.firstTo)}, true}};
    return {
        {u"match", ExactMatchLines(inputs), true},
        {u"scores", FinalScoreLines(inputs), false},
        {u"challenger", ExactChallengerLines(inputs), true},
    };
}

std::vector<TreeBlock> AccuracyBlocks(const LastRunResults& lastRun) {
    std::vector<TreeBlock> blocks;
    // A run without matches gets no block, rather than rates over zero trials.
    if (lastRun.setRun && lastRun.setRun->Matches() > 0)
        blocks.push_back(AccuracyBlock(u"setAccuracy", SetRunText(*lastRun.setRun),
                                       SetRunAccuracy(*lastRun.setRun)));
    if (lastRun.challengerRun && lastRun.challengerRun->worlds > 0)
        blocks.push_back(AccuracyBlock(u"challengerAccuracy",
                                       ChallengerRunText(*lastRun.challengerRun),
                                       ChallengerRunAccuracy(*lastRun.challengerRun)));
    return blocks;
}
