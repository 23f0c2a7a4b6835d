#pragma once

#include <atomic>
#include <memory>

#include "Engine/Scene/Component.h"

namespace Cinder {

struct AnalyticsApp;

/// Has the analytics client check and repair what it depends on, and keeps its application object.
class InitFB final : public Component {
public:
    /// Null until the check has succeeded.
    const AnalyticsApp* App() const { return *app; }

    void OnStart() override;

private:
    /// Shared with the worker thread, which may answer after this component is gone.
    std::shared_ptr<std::atomic<const AnalyticsApp*>> app = std::make_shared<std::atomic<const AnalyticsApp*>>();
};

}  // namespace Cinder
