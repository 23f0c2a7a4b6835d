/*
 * Lets a screen be opened and closed without knowing its class.
 */
#pragma once

namespace Cinder::Tornel {

class IUIScreen {
public:
    virtual ~IUIScreen() = default;

    virtual void Open() = 0;
    virtual void Close() = 0;
};

}  // namespace Cinder::Tornel
