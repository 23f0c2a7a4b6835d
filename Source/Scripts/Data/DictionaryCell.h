#pragma once

namespace Cinder {

/// One entry of a table that is saved as a list.
template <class KeyType, class ValueType>
struct DictionaryCell {
    KeyType Key{};
    ValueType Value{};

    template <class Visitor>
    void ListMembers(Visitor& member) {
        member.Required("Key", Key);
        member("Value", Value);
    }
};

}  // namespace Cinder
