#pragma once
// The reservation file "Velmora.txt" in the program folder: the line "[予約]" and then the text
// a start was given.

class CCharW;

// Replaces the reservation file with "[予約]", CR LF and text: 0, or -1.
int WriteReservationFile(const CCharW& text);
