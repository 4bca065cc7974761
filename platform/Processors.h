#pragma once
// The number of processors the system reports; 0 when it cannot tell.
int ProcessorCount();
