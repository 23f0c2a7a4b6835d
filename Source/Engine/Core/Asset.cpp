/*
 * Reads JSON assets into values that remember their place in the file. Assets finds and reads a
 * file, Parse turns its text into a Document, and each AssetValue points at one node inside that
 * Document while sharing its ownership, so a value stays usable after its parent is gone. Find and
 * Items extend the place as they descend. The As conversions check type and range first and hand a
 * mismatch to Fail, which throws with the file and place filled in.
 */
#include "Engine/Core/Asset.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Cinder {
namespace {

using Json = nlohmann::ordered_json;

const Json& JsonOf(const void* node) {
    return *static_cast<const Json*>(node);
}

// A value that is no array is treated as an empty one, so a wrong type and a wrong count give the
// same message. A wrong item is reported at its own place, such as "offset[1]".
template <class Vector>
Vector ReadVector(const AssetValue& value) {
    const auto items = value.IsArray() ? value.Items() : std::vector<AssetValue>();
    if (std::ssize(items) != Vector::length()) value.Fail(fmt::format("an array of {} numbers", Vector::length()));
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) vector[i] = items[i].As<float>();
    return vector;
}

// On Linux the link /proc/self/exe leads to the running program, so the folder does not depend on
// the working directory. It is resolved once, on first use.
const std::filesystem::path& Folder() {
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "Assets";
    return folder;
}

}  // namespace

AssetError::AssetError(std::string_view file, std::string_view place, std::string_view expected)
    : std::runtime_error(fmt::format("{}: {}{}expected {}", file, place, place.empty() ? "" : ": ", expected)) {}

struct AssetValue::Document {
    std::string File;
    Json Root;
};

AssetValue::AssetValue(std::shared_ptr<const Document> source, const void* json, std::string where)
    : document(std::move(source)), node(json), place(std::move(where)) {}

AssetValue AssetValue::Parse(std::string_view text, std::string file) {
    auto document = std::make_shared<Document>();
    document->File = std::move(file);
    try {
        document->Root = Json::parse(text, nullptr, true, true);
    } catch (const Json::parse_error& error) {
        const std::string_view before = text.substr(0, error.byte - 1);
        const auto line = std::count(before.begin(), before.end(), '\n') + 1;
        throw AssetError(document->File, fmt::format("line {}", line), "well-formed JSON");
    } catch (const Json::out_of_range&) {
        throw AssetError(document->File, "", "numbers that fit a double");
    }
    // Taken before the move, which leaves the local pointer null; the Document itself stays where
    // it is.
    const Json* root = &document->Root;
    return {std::move(document), root, ""};
}

AssetValue AssetValue::operator[](std::string_view name) const {
    auto member = Find(name);
    if (!member) Fail(fmt::format("a member \"{}\"", name));
    return std::move(*member);
}

// A member whose value is null still counts as found; only an absent one gives nullopt. Below
// "prices", the member "coin" gets the place "prices.coin", while the root's empty place adds no
// dot.
std::optional<AssetValue> AssetValue::Find(std::string_view name) const {
    const Json& json = JsonOf(node);
    if (!json.is_object()) Fail("an object");
    const auto found = json.find(std::string(name));
    if (found == json.end()) return std::nullopt;
    return AssetValue(document, &*found, fmt::format("{}{}{}", place, place.empty() ? "" : ".", name));
}

std::vector<std::pair<std::string, AssetValue>> AssetValue::Members() const {
    if (!JsonOf(node).is_object()) Fail("an object");
    std::vector<std::pair<std::string, AssetValue>> members;
    // Looking each key up again lets Find build the member's place.
    for (const auto& member : JsonOf(node).items()) members.emplace_back(member.key(), (*this)[member.key()]);
    return members;
}

std::vector<AssetValue> AssetValue::Items() const {
    if (!IsArray()) Fail("an array");
    std::vector<AssetValue> items;
    for (const Json& item : JsonOf(node))
        items.push_back({document, &item, fmt::format("{}[{}]", place, items.size())});
    return items;
}

std::vector<AssetValue> AssetValue::ItemsOf(std::string_view name) const {
    const auto member = Find(name);
    return member ? member->Items() : std::vector<AssetValue>();
}

void AssetValue::AllowOnly(std::initializer_list<std::string_view> names) const {
    for (const auto& [name, member] : Members()) {
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            // Fails on the member rather than the object, so the error points at the stray name.
            member.Fail(fmt::format("one of the members {}", fmt::join(names, ", ")));
        }
    }
}

bool AssetValue::IsText() const {
    return JsonOf(node).is_string();
}

bool AssetValue::IsNumber() const {
    return JsonOf(node).is_number();
}

bool AssetValue::IsArray() const {
    return JsonOf(node).is_array();
}

bool AssetValue::Is(std::string_view text) const {
    return IsText() && JsonOf(node).get_ref<const std::string&>() == text;
}

template <>
bool AssetValue::As<bool>() const {
    if (!JsonOf(node).is_boolean()) Fail("true or false");
    return JsonOf(node).get<bool>();
}

template <>
int AssetValue::As<int>() const {
    const Json& json = JsonOf(node);
    // The comparison is made as a double, so a large value is refused before the conversion to int
    // could change it. 3.0 is refused too, and so is -2147483648, because the limit is the same on
    // both sides.
    if (!json.is_number_integer() || std::abs(json.get<double>()) > std::numeric_limits<int>::max()) {
        Fail("a whole number");
    }
    return json.get<int>();
}

template <>
float AssetValue::As<float>() const {
    // Whole numbers pass as well. 1e39 fits a double but not a float, so it is refused.
    if (!IsNumber() || std::abs(JsonOf(node).get<double>()) > std::numeric_limits<float>::max()) Fail("a number");
    return JsonOf(node).get<float>();
}

template <>
std::string AssetValue::As<std::string>() const {
    if (!IsText()) Fail("a text");
    return JsonOf(node).get<std::string>();
}

template <>
Vec2 AssetValue::As<Vec2>() const {
    return ReadVector<Vec2>(*this);
}

template <>
Vec3 AssetValue::As<Vec3>() const {
    return ReadVector<Vec3>(*this);
}

template <>
Vec4 AssetValue::As<Vec4>() const {
    return ReadVector<Vec4>(*this);
}

template <>
Curve AssetValue::As<Curve>() const {
    try {
        // A malformed key makes AsList throw an AssetError, which passes the catch below and keeps
        // its more exact place.
        return Curve(AsList<Vec2>());
    } catch (const std::invalid_argument&) {
        Fail("at least one [time, value] key, in rising order of time");
    }
}

void AssetValue::Fail(std::string_view expected) const {
    throw AssetError(document->File, place, expected);
}

void AssetValue::FailRange(double min, double max) const {
    Fail(fmt::format("a number from {:g} to {:g}", min, max));
}

std::string Assets::PathOf(std::string_view name) {
    return Folder() / name;
}

bool Assets::Exists(std::string_view name) {
    return std::filesystem::is_regular_file(PathOf(name));
}

std::string Assets::ReadText(std::string_view name) {
    const std::ifstream file(PathOf(name), std::ios::binary);
    if (!file) throw AssetError(name, "", "a readable file");
    std::ostringstream text;
    // An empty file sets the fail bit of the stream, but str still returns the empty text.
    text << file.rdbuf();
    return std::move(text).str();
}

AssetValue Assets::Load(std::string_view name) {
    return AssetValue::Parse(ReadText(name), std::string(name));
}

// The names are relative to the asset folder, not to the folder given, so they can go straight to
// Load. Directories are walked in no set order, hence the sort.
std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
    if (!std::filesystem::is_directory(PathOf(folder))) throw AssetError(folder, "", "a folder");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(PathOf(folder))) {
        if (entry.path().extension() == extension) names.push_back(entry.path().lexically_relative(Folder()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace Cinder
