#include "Scripts/Data/HelpersData.h"

#include "Engine/Core/Log.h"

namespace Cinder {
namespace {

/// Far more than the shop sells. Each costs a body at start, so a damaged save must not be able to ask for thousands.
constexpr size_t mostLoadedHelpers = 32;

}  // namespace

HelperProperties& HelpersData::AddHelper(Helper& helper) {
    Log::Info("Helper added");
    HelperProperties& record = *helpersProperties.emplace_back(std::make_unique<HelperProperties>(&helper));
    record.OnHelperImprove.Add(this, &HelpersData::HelperImprove);
    OnHelperAdd.Raise(record);
    return record;
}

void HelpersData::InitializeEvents() {
    for (const auto& record : helpersProperties) record->OnHelperImprove.AddUnique(this, &HelpersData::HelperImprove);
}

void HelpersData::AfterLoad() {
    if (helpersProperties.size() > mostLoadedHelpers) helpersProperties.resize(mostLoadedHelpers);
}

void HelpersData::HelperImprove(HelperProperties& helperProperties) {
    ++improvesCount;
    OnHelperImprove.Raise(helperProperties);
}

}  // namespace Cinder
