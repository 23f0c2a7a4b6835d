/*
 * Breaks a number into decimal digits in a buffer sized once, at construction.
 */
#include "Scripts/Optimization/MutableString.h"

namespace Cinder {

MutableString::MutableString(int length) : numbersArray(length) {
    for (int i = 1; i <= length; ++i) stringsArray.emplace_back(i, '0');
}

int MutableString::ApplyNumbersArray(int number) {
    int count = 0;
    for (int rest = number; rest > 0; rest /= 10) ++count;
    // 407 fills places 2, 1, 0 with 7, 0, 4.
    for (int place = count - 1; place >= 0; --place, number /= 10) numbersArray.at(place) = number % 10;
    return count;
}

}  // namespace Cinder
