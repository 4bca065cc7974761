#include "common/Fifo.h"

#include <sys/stat.h>

int MakeFifo(const std::string& path) {
    return mkfifo(path.c_str(), 0600) == 0 ? 0 : -1;
}
