#pragma once

namespace Cinder::Tornel {

/// Base of whatever can be offered to the game systems' fields.
class Injectable {
public:
    virtual ~Injectable() = default;
};

}  // namespace Cinder::Tornel
