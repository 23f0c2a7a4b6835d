#pragma once

#include <string_view>

// A class that is saved, injected into or searched by name declares its members once, in a public function:
//
//     template <class Visitor>
//     void ListMembers(Visitor& member) {
//         Base::ListMembers(member);
//         member("lives", lives, Tornel::CountRange);
//         member(Tornel::Property{"Muted"}, Muted);
//     }
//
// Being a template, it costs nothing to compile where nobody walks it. A saved record may also have a public
// `void AfterLoad()`, which mends what a range cannot express.
namespace Cinder::Tornel {

/// Names a member that is stored as "<Name>BackingField".
struct Property {
    std::string_view Name;
};

/// What a loaded number is brought into.
template <class T>
struct Range {
    T Min;
    T Max;
};

/// Leaves a loaded counter room to go on counting without overflow.
inline constexpr int LargestCount = 1'000'000'000;
inline constexpr Range<int> CountRange{0, LargestCount};
inline constexpr Range<int> LevelRange{1, LargestCount};

}  // namespace Cinder::Tornel
