#pragma once
// What a test asks of its own process: how many files it holds open, and a Ctrl+C sent to it.

// Files and other system objects the process holds open: descriptors on POSIX systems, handles
// on Windows. Only differences between two counts mean something.
int CountOpenObjects();
// Delivers Ctrl+C as the terminal would.
void SendInterrupt();
