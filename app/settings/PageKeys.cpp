/*
 * Lists which controls of the simulation, tally and record pages are persisted, and under which
 * keys. CFileINI::RestorePage and SavePage walk these tables, and the prefix selects how a value
 * is converted while the order arrays set the sequence. Prefix and index form the key name in the
 * file, so changing either one, or the section, cuts the link to values already saved.
 */
#include "app/settings/PageKeys.h"

#include <iterator>

namespace {

// Nine digits, well within a 32-bit int.
constexpr int kMax = 999999999;

// The row EN, 1, 1162 is stored as EN1 in the section DividingDriver, starts at 7 when nothing is
// stored, and is held to 1..999999999 when saved. Rows other than EN leave the bounds at 0, as
// they are not used.
const PageKey kSimulationKeys[] = {
    {u"CB", 0, 1020, u"1", 0, 0},
    {u"CB", 1, 1042, u"0", 0, 0},
    {u"CB", 2, 1064, u"0", 0, 0},
    {u"CB", 3, 1063, u"0", 0, 0},
    {u"EN", 0, 1048, u"-1", 1, kMax},
    {u"EN", 1, 1162, u"7", 1, kMax},
    {u"EN", 2, 1206, u"52", 1, kMax},
    {u"EN", 3, 1043, u"100000", 1, kMax},
    {u"EN", 4, 1050, u"200", 1, kMax},
    {u"EN", 5, 1040, u"1000", 1, kMax},
    {u"EN", 6, 1029, u"100", 1, kMax},
    {u"EN", 7, 1052, u"40", 0, 99},
    {u"EN", 8, 1053, u"49", 1, 100},
    {u"EN", 9, 1054, u"1", 1, 99},
    {u"EN", 10, 1055, u"2", 0, kMax},
    {u"ES", 0, 1216, u"", 0, 0},
    {u"ES", 1, 1214, u"result", 0, 0},
    {u"ES", 2, 1215, u"detail", 0, 0},
    {u"ES", 3, 1212, u"5,10,15,20,30,50,100,500", 0, 0},
    {u"ED", 0, 1051, u"33", 0, 0},
    {u"CL", 0, 1283, u"0", 0, 0},
    {u"CN", 0, 1282, u"10", 0, 0},
    {u"CS", 0, 1281, u"ケルナ", 0, 0},
};
// Differs from the save order only in the place of CB, which is restored after the EN and ES boxes
// but saved first. A new prefix has to be added to both.
const char16_t* const kSimulationRestoreOrder[] = {u"EN", u"ES", u"CB", u"CS", u"CN", u"CL", u"ED"};
const char16_t* const kSimulationSaveOrder[] = {u"CB", u"EN", u"ES", u"CS", u"CN", u"CL", u"ED"};

// Control ids refer to the tally page, so 1282 is a different box from the 1282 above.
const PageKey kTallyKeys[] = {
    {u"CB", 0, 1384, u"0", 0, 0}, {u"CB", 1, 1385, u"0", 0, 0}, {u"CB", 2, 1386, u"0", 0, 0},
    {u"CB", 3, 1395, u"0", 0, 0}, {u"CB", 4, 1397, u"0", 0, 0}, {u"EN", 0, 1401, u"5", 1, kMax},
    {u"ES", 0, 1030, u"", 0, 0},  {u"ES", 1, 1188, u"", 0, 0},  {u"ES", 2, 1399, u"Marel", 0, 0},
    {u"CL", 0, 1396, u"0", 0, 0}, {u"CL", 1, 1398, u"1", 0, 0}, {u"CS", 0, 1400, u"", 0, 0},
    {u"CS", 1, 1282, u"", 0, 0},
};
// Serves for both restoring and saving, which is why TallyPageKeys passes it twice.
const char16_t* const kTallyOrder[] = {u"ES", u"CB", u"CL", u"CS", u"EN"};

// The replay folder and its subfolder box are the tally page's: they are saved there.
const PageKey kRecordKeys[] = {
    {u"CS", 0, 1504, u"", 0, 0}, {u"ES", 0, 1505, u"", 0, 0},     {u"ES", 1, 1506, u"", 0, 0},
    {u"ES", 2, 1508, u"", 0, 0}, {u"EN", 0, 1507, u"5", 1, kMax},
};
const char16_t* const kRecordOrder[] = {u"ES", u"CS", u"EN"};

// Takes the array by reference, so passing a mere pointer, whose length is lost, does not compile.
template <typename T, size_t N> constexpr int Count(const T (&)[N]) {
    return static_cast<int>(N);
}

} // namespace

const PageKeys& SimulationPageKeys() {
    static const PageKeys keys{u"DividingDriver",
                               kSimulationKeys,
                               Count(kSimulationKeys),
                               kSimulationRestoreOrder,
                               Count(kSimulationRestoreOrder),
                               kSimulationSaveOrder,
                               Count(kSimulationSaveOrder)};
    return keys;
}

const PageKeys& TallyPageKeys() {
    static const PageKeys keys{u"WeddingChange",   kTallyKeys,  Count(kTallyKeys), kTallyOrder,
                               Count(kTallyOrder), kTallyOrder, Count(kTallyOrder)};
    return keys;
}

const PageKeys& RecordPageKeys() {
    static const PageKeys keys{u"HeadToHead",       kRecordKeys,  Count(kRecordKeys), kRecordOrder,
                               Count(kRecordOrder), kRecordOrder, Count(kRecordOrder)};
    return keys;
}
