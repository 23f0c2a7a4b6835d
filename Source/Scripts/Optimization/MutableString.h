#pragma once

#include <string>
#include <vector>

namespace Cinder {

/// The beginnings of a buffer for showing numbers without making a text each time: a row of zeros of every length,
/// and the digits of one number.
class MutableString {
public:
    explicit MutableString(int length);

    int MaxStringLength() const { return static_cast<int>(stringsArray.size()); }

    /// Puts the digits into `numbersArray`, the most significant first, and returns their count: 0 for a number
    /// below 1. Throws std::out_of_range for more digits than it holds.
    int ApplyNumbersArray(int number);

    std::vector<std::string> stringsArray;
    std::vector<int> numbersArray;
};

}  // namespace Cinder
