/*
 * Names the ids of the rows in kControls, apart from the groups, so that other code can address a
 * control without its bare number. The spin ids of kSpins have no name here.
 */
#pragma once
// The controls of the simulation page and their ids.
#include "app/widgets/ControlTable.h"

namespace SimId {
// Unscoped, so a name converts to the plain int that lookups by id take.
enum : int {
    WinRate = 1051,
    FirstTo = 1282,
    Handicap = 1283,
    HandicapGames = 1055,
    MatchesPerSet = 1050,
    Sets = 1040,
    RunSets = 1015,
    FixedTotalOn = 1042,
    FixedTotal = 1029,
    DetailOn = 1063,
    DetailFile = 1215,
    RunSweep = 1010,
    SweepFrom = 1052,
    SweepTo = 1053,
    SweepStep = 1054,
    SweepFirstToList = 1212,
    PerWeek = 1162,
    Weeks = 1206,
    Worlds = 1043,
    ChallengerName = 1281,
    RunChallenger = 1021,
    MultiThread = 1020,
    Threads = 1048,
    ResultOn = 1064,
    ResultFile = 1214,
    OutputFolder = 1216,
    BrowseFolder = 1218,
    Abort = 1009,
    Log = 1001,
};
} // namespace SimId

const PageTable& SimulationPageTable();
