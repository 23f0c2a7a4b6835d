#pragma once

namespace Cinder::Tornel {

class IInstaller {
public:
    virtual ~IInstaller() = default;

    /// A hint to whoever lists the installers; Bootstrap runs them as listed.
    virtual int Order() const = 0;
    virtual void Process() = 0;
};

}  // namespace Cinder::Tornel
