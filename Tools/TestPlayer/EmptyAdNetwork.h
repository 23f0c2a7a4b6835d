#pragma once

#include <memory>
#include <string>

#include "Platform/Services/AdClient.h"

namespace Cinder {

/// An ad network that has nothing to show: every load fails for want of an ad, and banners stay empty.
class EmptyAdNetwork final : public AdClient {
public:
    void RaiseEventsOnMainThread() override {}
    void Initialize(std::function<void(bool)> onComplete) override { onComplete(true); }
    std::string TestUnitId(AdFormat /*format*/) const override { return {}; }
    void Load(AdFormat /*format*/, const std::string& /*unitId*/, LoadCallback onLoaded) override {
        onLoaded(nullptr, ServiceError{3, "No fill"});
    }
    std::shared_ptr<BannerView> CreateBanner(const std::string& /*unitId*/, BannerSize /*size*/,
                                             BannerPosition /*position*/) override {
        return std::make_shared<EmptyBanner>();
    }

private:
    struct EmptyBanner final : BannerView {
        void Load() override {}
        void Show() override {}
        void Hide() override {}
    };
};

}  // namespace Cinder
