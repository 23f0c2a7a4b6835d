/*
 * Unfolds nested prop entries into a flat list, one PropPlan for each model to place. For each
 * repeat and placement, ReadEntry copies the plan of the enclosing group, adds the entry's own
 * place, turn and role, and then either recurses into the members or finishes the copy with its
 * look and motion. Positions are converted on the way down, so the finished props no longer need
 * their group.
 */
#include "Content/City/PropReader.h"

#include <algorithm>

#include "Content/City/PlanValues.h"
#include "Content/City/Scatter.h"

namespace Cinder {
namespace {

using namespace PlanValues;

// Scatter measures each candidate against the points so far, so the work grows with the square of
// the count: 300 points take about 270000 distances.
constexpr int mostScattered = 300;

/// Where one copy of an entry stands within its group.
struct Placement {
    Vec3 Position;
    float Turn = 0;
    float Stretch = 1;  ///< Along the model's x.
};

/// Pieces of about `step` in length, end to end along a line, each stretched to fit.
std::vector<Placement> PlaceAlong(const AssetValue& line, float step) {
    const std::vector<Vec3> corners = ReadPoints(line);
    if (corners.size() < 2) line.Fail("at least two points");

    std::vector<Placement> placements;
    for (size_t i = 1; i < corners.size(); ++i) {
        const Vec3 leg = corners[i] - corners[i - 1];
        const float length = glm::length(PlanOf(leg));
        // A leg of 10 with a step of 3 gets three pieces, each stretched by 1.11. A leg of 1 would
        // round to none, so the lower limit gives it one piece, squeezed to a third.
        const int count = std::max(1, RoundToEven(length / step));
        const float share = 1 / static_cast<float>(count);
        for (int piece = 0; piece < count; ++piece) {
            // The half puts the middle of a piece at its position, not its end. The turn lays the
            // model's x axis along the leg.
            placements.push_back({corners[i - 1] + leg * (static_cast<float>(piece) + 0.5f) * share,
                                  std::atan2(-leg.z, leg.x) * RadiansToDegrees, length * share / step});
        }
    }
    return placements;
}

std::vector<Placement> ReadPlacements(const AssetValue& entry, RandomStream& random) {
    if (entry.Has("along")) return PlaceAlong(entry["along"], entry["step"].Within(0.1f, CityGrid::PlotWidth));

    std::vector<Placement> placements;
    if (entry.Has("scatter")) {
        const int count = entry["count"].Within(1, mostScattered);
        for (const Vec2& point : Scatter(ReadRect(entry["scatter"]), count, random)) {
            placements.push_back({OnGround(point)});
        }
    } else if (entry.Has("at")) {
        for (const Vec3& point : ReadPoints(entry["at"])) placements.push_back({point});
    } else {
        placements.emplace_back();
    }
    return placements;
}

/// The settings that a group hands down to its props.
void ReadRole(const AssetValue& entry, PropPlan& prop) {
    // The inherited value is the default, so a member can override its group.
    prop.Solid = entry.Get("solid", prop.Solid);
    prop.Keep = entry.Get("keep", prop.Keep);
    prop.Roof = entry.Get("roof", prop.Roof);
    prop.Blocks = entry.Get("blocks", prop.Blocks);
}

/// `index` counts the entry's copies, which take their models and colours from lists in turn.
void ReadLook(const AssetValue& entry, size_t index, PropPlan& prop) {
    // Models and colours share the index, so lists of equal length stay paired: with two of each,
    // index 3 takes the second model and the second colour.
    const auto inTurn = [index](const AssetValue& value) {
        const std::vector<AssetValue> choices = OneOrMore(value);
        return choices[index % choices.size()];
    };
    prop.Model = ReadModelName(inTurn(entry["model"]));
    if (const auto scale = entry.Find("scale")) {
        prop.Scale *= scale->IsNumber() ? Vec3(scale->As<float>()) : scale->As<Vec3>();
    }
    if (!entry.Has("colors")) return;
    for (const auto& [parameter, names] : entry["colors"].Members()) {
        const AssetValue name = inTurn(names);
        ReadColor(name);
        prop.Look.Colors.emplace_back(parameter, name.As<std::string>());
    }
}

/// A group that varies turns and sizes its members' places with them.
Vec3 Within(const PropPlan& group, Vec3 point) {
    // Scale, then turn, then move: with the group at (10, 0, 0), turned by 90 degrees and scaled
    // by 2, the point (1, 0, 0) lands at (10, 0, -2).
    return group.Position + AngleAxis(group.Turn, Axis::Up) * (point * group.Scale);
}

void ReadMotion(const AssetValue& entry, const PropPlan& group, PropPlan& prop) {
    prop.Swing = entry.Get("swing", 0.0f);
    prop.Shake = entry.Get("shake", 0.0f);
    prop.Animation = entry.Get("animation", std::string());
    prop.Trigger = entry.Get("trigger", std::string());
    prop.Effect = entry.Get("effect", std::string());
    if (!entry.Has("path")) return;

    // Path points are in the group's space and leave out the copy's own offset and placement, so
    // copies made by one entry within a group share one path.
    for (const Vec3& point : ReadPoints(entry["path"])) prop.Path.push_back(Within(group, point));
    if (prop.Path.size() < 2) entry["path"].Fail("at least two points");
    prop.Speed = entry["speed"].Within(0.01f, 50.0f);
}

void ReadEntry(const AssetValue& entry, const PropPlan& group, std::vector<PropPlan>& props) {
    if (entry.Has("props")) {
        entry.AllowOnly({"props", "at", "turn", "repeat", "vary", "solid", "keep", "roof", "blocks"});
    } else {
        entry.AllowOnly({"model", "at",   "along",  "step", "scatter", "count",     "repeat", "turn",
                         "scale", "vary", "colors", "keep", "roof",    "blocks",    "solid",  "swing",
                         "shake", "path", "speed",  "seed", "effect",  "animation", "trigger"});
    }

    // Made once per entry, so that each repeat of a scatter draws further numbers instead of the
    // same ones again.
    RandomStream random(entry.Get("seed", 0));
    size_t index = 0;
    for (const Vec2& offset : ReadRepeats(entry)) {
        for (const Placement& placement : ReadPlacements(entry, random)) {
            PropPlan prop = group;
            prop.Position = Within(group, placement.Position + OnGround(offset));
            prop.Turn += placement.Turn + entry.Get("turn", 0.0f);
            ReadRole(entry, prop);
            if (entry.Has("props")) {
                // One draw for all the members, so that a tree's trunk and crown turn and grow as one.
                if (entry.Get("vary", false)) Vary(prop);
                for (const AssetValue& member : entry["props"].Items()) ReadEntry(member, prop, props);
                continue;
            }
            prop.Scale.x *= placement.Stretch;
            ReadLook(entry, index++, prop);
            ReadMotion(entry, group, prop);
            // Scattered props vary unless the entry says otherwise. Vary draws from the position,
            // so that has to be final by now.
            if (entry.Get("vary", entry.Has("scatter"))) Vary(prop);
            props.push_back(std::move(prop));
        }
    }
}

}  // namespace

std::vector<PropPlan> ReadProps(const std::vector<AssetValue>& entries) {
    std::vector<PropPlan> props;
    for (const AssetValue& entry : entries) ReadEntry(entry, {}, props);
    return props;
}

}  // namespace Cinder
