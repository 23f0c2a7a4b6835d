#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Tornel/Data/JsonNode.h"
#include "Tornel/Patterns/MemberList.h"

// The JSON form of a record: a compact object of its listed members, in their order. Enumerations are numbers, and
// floats take the shortest form that reads back the same.
namespace Cinder::Tornel {

inline std::string StoredName(std::string_view name) {
    return std::string(name);
}

inline std::string StoredName(Property property) {
    return fmt::format("<{}>BackingField", property.Name);
}

/// A unique or shared pointer to a record.
template <class T>
concept OwnedRecord = requires {
    typename T::element_type;
};

class RecordWriter {
public:
    template <class Record>
    static std::string ToJson(const Record& record) {
        RecordWriter writer;
        writer.Write(record);
        return std::move(writer.text);
    }

    template <class Name, class T, class... Limits>
    void operator()(const Name& name, const T& member, const Limits&...) {
        if constexpr (!std::is_member_function_pointer_v<T>) {
            Separate();
            text.append("\"").append(StoredName(name)).append("\":");
            Write(member);
        }
    }

    template <class T>
    void Required(std::string_view name, const T& member) {
        (*this)(name, member);
    }

private:
    void Separate() {
        if (text.back() != '{' && text.back() != '[') text += ',';
    }

    void Write(const std::string& value) { text += JsonNode::Quote(value); }

    template <class T>
    void Write(const std::vector<T>& list) {
        text += '[';
        for (const T& item : list) {
            Separate();
            Write(item);
        }
        text += ']';
    }

    template <class T>
    void Write(const T& value) {
        if constexpr (std::is_floating_point_v<T>) {
            text += std::isfinite(value) ? fmt::format("{}", value) : "null";
        } else if constexpr (std::is_integral_v<T>) {
            text += fmt::format("{}", value);
        } else if constexpr (std::is_enum_v<T>) {
            Write(static_cast<int>(value));
        } else if constexpr (OwnedRecord<T>) {
            Write(*value);
        } else {
            text += '{';
            const_cast<T&>(value).ListMembers(*this);  // one list serves reading and writing; this only looks
            text += '}';
        }
    }

    std::string text;
};

/// Sets the members that an object holds in a usable form; the others keep their values. A list is replaced whole,
/// less the items that are unusable or lack a required member.
class RecordReader {
public:
    /// False when the node is no object or lacks a required member.
    template <class Record>
    static bool FromJson(const JsonNode& node, Record& record) {
        if (!node.IsObject()) return false;
        RecordReader reader(node);
        record.ListMembers(reader);
        if constexpr (requires { record.AfterLoad(); }) record.AfterLoad();
        return reader.complete;
    }

    template <class Name, class T>
    bool operator()([[maybe_unused]] const Name& name, [[maybe_unused]] T&& member) {
        if constexpr (std::is_member_function_pointer_v<T>) {
            return false;
        } else {
            const std::optional<JsonNode> stored = object.Member(StoredName(name));
            return stored && Read(*stored, member);
        }
    }

    template <class Name, class T>
    void operator()(const Name& name, T& member, Range<T> range) {
        if ((*this)(name, member)) member = std::clamp(member, range.Min, range.Max);
    }

    template <class T>
    void Required(std::string_view name, T& member) {
        if (!(*this)(name, member)) complete = false;
    }

private:
    explicit RecordReader(const JsonNode& node) : object(node) {}

    template <class T>
    static bool Read(const JsonNode& node, std::vector<T>& list) {
        const auto items = node.Items();
        if (!items) return false;
        list.clear();
        for (const JsonNode& stored : *items) {
            if (T item{}; Read(stored, item)) list.push_back(std::move(item));
        }
        return true;
    }

    template <class T>
    static bool Read(const JsonNode& node, T& value) {
        if constexpr (requires { node.Read(value); }) {
            return node.Read(value);
        } else if constexpr (std::is_enum_v<T>) {
            int number = 0;
            if (!node.Read(number)) return false;
            value = static_cast<T>(number);
            return true;
        } else if constexpr (OwnedRecord<T>) {
            auto record = std::make_unique<typename T::element_type>();
            if (!FromJson(node, *record)) return false;
            value = std::move(record);
            return true;
        } else {
            return FromJson(node, value);
        }
    }

    const JsonNode& object;
    bool complete = true;
};

}  // namespace Cinder::Tornel
