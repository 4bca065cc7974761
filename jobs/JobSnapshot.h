#pragma once
// The values of both pages as a job sees them, copied when a job starts. The window and the
// command line fill it the same way; every value is already clamped by its reader. The defaults
// are those of the pages when no settings exist.
#include <string>

struct JobSnapshot {
    // Simulation page: check boxes (1 when checked).
    int multiThread = 1;     // 分散処理
    int fixedTotal = 0;      // セット数は常に次のようにする
    int writeResultFile = 0; // 結果をファイルに出力する
    int writeDetailFile = 0; // 詳細な対戦結果を出力する（処理重）

    // Simulation page: numbers.
    int threads = 1;
    int challengesPerWeek = 7;
    int weeks = 52;
    int parallelWorlds = 100000;
    int matchesPerSet = 200;
    int sets = 1000;
    int totalMillions = 100;
    int sweepFrom = 40;
    int sweepTo = 49;
    int sweepStep = 1;
    int handicapAmount = 2;
    double winRate = 33.0; // percent, 0..100

    // Simulation page: texts, each at most 255 characters.
    std::u16string outputFolder;
    std::u16string resultFileName = u"result";
    std::u16string detailFileName = u"detail";
    std::u16string firstToList = u"5,10,15,20,30,50,100,500";
    std::u16string challengerName = u"ケルナ";

    int firstTo = 10;     // at least 1
    int handicapMode = 0; // HandicapMode 0..2

    // Tally page.
    std::u16string tallyFolder;
    std::u16string tallyOutputFolder;
    std::u16string tallyOutputName = u"Marel";
    int includeSubfolders = 0;
    int overwrite = 0;
    int outputBesideReplays = 0;
    int upperFilterEnabled = 0;
    int upperFilterField = 0;
    std::u16string upperPattern;
    int lowerFilterEnabled = 0;
    int lowerFilterField = 0;
    std::u16string lowerPattern;
    int minGames = 5;
};
