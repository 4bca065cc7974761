#include "app/window/NumberLocale.h"

#include <clocale>

void KeepNumbersLocaleIndependent() {
    // In a decimal-comma locale strtod would read "33.5" as 33 and printf write "33,00".
    std::setlocale(LC_NUMERIC, "C");
}
