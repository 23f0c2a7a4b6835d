#pragma once

#include <string>
#include <vector>

namespace Cinder::Quillet {

struct ConfRevenueItem {
    std::string country;
    std::string placement;
    float revenue = 0;  ///< Of one impression, in units of the currency.
};

/// What an ad earns by country and placement, for each genre. Read from its asset on first use.
namespace ConfRevenues {

inline constexpr float conversion_rate = 0;

const std::vector<ConfRevenueItem>& revenues_HC();
const std::vector<ConfRevenueItem>& revenues_IDLE();

}  // namespace ConfRevenues
}  // namespace Cinder::Quillet
