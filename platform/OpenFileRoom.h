#pragma once
// How many more files this process may open now: what work that keeps many files open at once
// (the read-ahead) sizes itself by, so that it never takes the last descriptors from the rest.

// The open-file limit less the descriptors open now and reserve; 0 when nothing is left.
int OpenFileRoom(int reserve);
