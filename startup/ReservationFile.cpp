/*
 * Puts a fixed heading line before the given text and saves both over any earlier file.
 */
#include "startup/ReservationFile.h"

#include "foundation/CCharW.h"
#include "foundation/Paths.h"
#include "foundation/TextFiles.h"

int WriteReservationFile(const CCharW& text) {
    CCharW content(u"[予約]\r\n");
    content.Append(text);
    CCharW path;
    ResolveFilePath(path, u"Velmora.txt");
    return SaveText(content, path, CollisionPolicy::Overwrite);
}
