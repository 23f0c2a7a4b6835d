/*
 * Wraps nlohmann::json behind a type-erased pointer, so that users of the header do not need the
 * library. Each reader checks the type of the value before converting it, so a mismatch gives an
 * empty answer instead of an exception. A node from Member or Items points at a value inside the
 * document but shares ownership of the whole, so it may outlive the node it came from.
 */
#include "Tornel/Data/JsonNode.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace Cinder::Tornel {
namespace {

using Json = nlohmann::json;

const Json& ValueOf(const std::shared_ptr<const void>& node) {
    return *static_cast<const Json*>(node.get());
}

template <class T>
T Saturated(const Json& number) {
    using Limits = std::numeric_limits<T>;
    // Clamped before the cast, because converting an out-of-range double to an integer is
    // undefined: 3000000000 read as an int gives 2147483647.
    return static_cast<T>(std::clamp<double>(number.get<double>(), Limits::lowest(), Limits::max()));
}

}  // namespace

std::optional<JsonNode> JsonNode::ParseObject(std::string_view text) {
    // With exceptions off, a malformed text parses to a discarded value, which is no object
    // either, so the one test below covers both cases.
    auto document = std::make_shared<const Json>(Json::parse(text, nullptr, /*allow_exceptions=*/false));
    if (!document->is_object()) return std::nullopt;
    return JsonNode(std::move(document));
}

std::string JsonNode::Quote(const std::string& text) {
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool JsonNode::IsObject() const {
    return ValueOf(node).is_object();
}

std::optional<JsonNode> JsonNode::Member(const std::string& name) const {
    // On a value that is not an object, find gives end(), so such a node simply has no members.
    const auto member = ValueOf(node).find(name);
    if (member == ValueOf(node).end()) return std::nullopt;
    return JsonNode({node, &*member});
}

std::optional<std::vector<JsonNode>> JsonNode::Items() const {
    if (!ValueOf(node).is_array()) return std::nullopt;
    std::vector<JsonNode> items;
    for (const Json& item : ValueOf(node)) items.push_back(JsonNode({node, &item}));
    return items;
}

bool JsonNode::Read(bool& value) const {
    if (!ValueOf(node).is_boolean()) return false;
    value = ValueOf(node).get<bool>();
    return true;
}

bool JsonNode::Read(int& value) const {
    const Json& json = ValueOf(node);
    // A number written as 3.0 is accepted as 3, while 3.5 is refused rather than rounded.
    if (!json.is_number() || std::trunc(json.get<double>()) != json.get<double>()) return false;
    value = Saturated<int>(json);
    return true;
}

bool JsonNode::Read(float& value) const {
    if (!ValueOf(node).is_number()) return false;
    value = Saturated<float>(ValueOf(node));
    return true;
}

bool JsonNode::Read(std::string& value) const {
    if (!ValueOf(node).is_string()) return false;
    value = ValueOf(node).get<std::string>();
    return true;
}

}  // namespace Cinder::Tornel
