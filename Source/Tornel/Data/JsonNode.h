#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Cinder::Tornel {

/// One value of a stored JSON text. Such a text may hold anything, so no question to it fails: what is missing or of
/// another type reads as empty.
class JsonNode {
public:
    /// Empty unless the text is one JSON object.
    static std::optional<JsonNode> ParseObject(std::string_view text);

    /// A text as a JSON string; bytes that are not UTF-8 become replacement characters.
    static std::string Quote(const std::string& text);

    bool IsObject() const;
    std::optional<JsonNode> Member(const std::string& name) const;
    std::optional<std::vector<JsonNode>> Items() const;

    /// Each leaves `value` alone and gives false for another type. A number too large becomes the largest that fits.
    bool Read(bool& value) const;
    bool Read(int& value) const;
    bool Read(float& value) const;
    bool Read(std::string& value) const;

private:
    explicit JsonNode(std::shared_ptr<const void> value) : node(std::move(value)) {}

    std::shared_ptr<const void> node;  // keeps the whole document alive
};

}  // namespace Cinder::Tornel
