/*
 * Holds the range of each number box and finds it by control id. CDlgDD and SimulationInputs clamp
 * with the same entries, so a changed bound takes effect in both.
 */
#include "app/pages/simulation/SimulationFields.h"

#include "app/pages/simulation/SimulationPageTable.h"

const NumberField kSimNumberFields[kSimNumberFieldCount] = {
    {SimId::Threads, 1, 999999999},
    {SimId::PerWeek, 1, 999999999},
    {SimId::Weeks, 1, 999999999},
    {SimId::Worlds, 1, 999999999},
    {SimId::MatchesPerSet, 1, 999999999},
    {SimId::Sets, 1, 999999999},
    {SimId::FixedTotal, 1, 999999999},
    {SimId::SweepFrom, 0, 99},
    {SimId::SweepTo, 1, 100},
    {SimId::SweepStep, 1, 99},
    {SimId::HandicapGames, 0, 999999999},
};

const NumberField* FindSimNumberField(int id) {
    for (const NumberField& field : kSimNumberFields) {
        if (field.id == id)
            return &field;
    }
    return nullptr;
}
