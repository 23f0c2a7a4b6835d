/*
 * Reads a small document in wrong ways and compares the whole error text, which starts with the
 * file name and then gives the path or line and what was expected.
 */
#include "Engine/Core/Asset.h"

#include <gtest/gtest.h>

#include <functional>

namespace Cinder {
namespace {

TEST(Asset, AnErrorNamesTheFileThePlaceAndWhatWasExpected) {
    // The trailing comment is part of the test: parsing must accept it.
    const auto asset = AssetValue::Parse(R"({"zones": [{"price": 1.5, "at": [1, 2], "kind": "x"}]} // fine)", "A.json");
    const AssetValue zone = asset["zones"].Items()[0];
    const std::pair<std::function<void()>, std::string_view> cases[] = {
        {[&] { zone["price"].As<int>(); }, "A.json: zones[0].price: expected a whole number"},
        {[&] { zone["price"].Within(0.0f, 1.0f); }, "A.json: zones[0].price: expected a number from 0 to 1"},
        {[&] { zone["at"].As<Vec3>(); }, "A.json: zones[0].at: expected an array of 3 numbers"},
        {[&] { zone["name"]; }, "A.json: zones[0]: expected a member \"name\""},
        {[&] {
             zone["kind"].OneOf<int>({{"a", 1}, {"b", 2}});
         },
         "A.json: zones[0].kind: expected one of a, b"},
        {[&] {
             zone.AllowOnly({"price", "at"});
         },
         "A.json: zones[0].kind: expected one of the members price, at"},
        {[] { AssetValue::Parse("{\n\"a\": 1,\n}", "B.json"); }, "B.json: line 3: expected well-formed JSON"},
        {[] { Assets::Load("Missing.json"); }, "Missing.json: expected a readable file"},
    };
    for (const auto& [read, message] : cases) {
        try {
            read();
            // Reached only when the read did not throw. An exception of another type passes the
            // handler below and fails the test as well.
            ADD_FAILURE() << "no error for " << message;
        } catch (const AssetError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

}  // namespace
}  // namespace Cinder
