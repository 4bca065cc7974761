#include "common/Fifo.h"

int MakeFifo(const std::string&) {
    return -1;
}
