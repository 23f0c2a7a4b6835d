/*
 * Turns one plot's data file into a PlotPlan, failing at the value that breaks a rule. Read drives
 * it: the free functions here parse single pieces, while the member functions it calls also record
 * places, ids and names through Claim. Props are read before houses and fire zones, because their
 * roof names are what houses, fire sources and trapped people are checked against. The claims
 * outlive a call to Read, so the plots of a city have to go through the same reader for clashes
 * between them to be noticed.
 */
#include "Content/City/PlotReader.h"

#include <fmt/format.h>

#include <algorithm>

#include "Content/City/PlanValues.h"
#include "Content/City/PropReader.h"
#include "Scripts/Components/FireSourceComponent.h"
#include "Scripts/DesignData/FireSourcesData.h"

namespace Cinder {
namespace {

using namespace PlanValues;

/// With fewer, the fires of a zone could not come back often enough to fill its bar.
constexpr size_t fewestSources = 4;

constexpr float fireZoneTop = 12;  // above the helicopter
constexpr float houseTop = 2.2f;
constexpr float wallTop = 1.5f;
constexpr float defaultIntensity = 5;

// The first key found decides the shape, in the order line, disc, oval; a rectangle is what
// remains. ReadPaint looks at Shape and Round, so this has to run before it.
void ReadOutline(const AssetValue& entry, PatchPlan& patch) {
    if (entry.Has("line")) {
        patch.Shape = PatchPlan::Form::Line;
        for (const Vec3& point : ReadPoints(entry["line"])) patch.Points.push_back(PlanOf(point));
        if (patch.Points.size() < 2) entry["line"].Fail("at least two points");
        patch.Width = entry["width"].As<float>();
    } else if (entry.Has("disc")) {
        // The third number is the radius: [10, 5, 3] becomes an oval in the square from (7, 2) to
        // (13, 8).
        const Vec3 disc = entry["disc"].As<Vec3>();
        patch.Shape = PatchPlan::Form::Oval;
        patch.Area = Rect::About({disc.x, disc.y}, Vec2(2 * disc.z));
    } else if (entry.Has("oval")) {
        patch.Shape = PatchPlan::Form::Oval;
        patch.Area = ReadRect(entry["oval"]);
    } else {
        patch.Area = ReadRect(entry["rect"]);
        patch.Round = entry.Get("round", 0.0f);
    }
}

void ReadPaint(const AssetValue& entry, PatchPlan& patch) {
    patch.Fill = ReadColor(entry["color"]);
    if (entry.Has("color2")) patch.SecondFill = ReadColor(entry["color2"]);
    if (entry.Has("rim")) patch.Rim = ReadColor(entry["rim"]);
    patch.RimWidth = entry.Get("rimWidth", patch.RimWidth);

    const bool tiled = entry.Has("tiles");
    // With both keys present, tiles wins and checker is not looked at.
    const auto cell = entry.Find(tiled ? "tiles" : "checker");
    if (!cell) return;
    if (patch.Shape != PatchPlan::Form::Rectangle || patch.Round > 0) cell->Fail("a pattern only on a square-cut area");
    patch.Texture = tiled ? PatchPlan::Pattern::Tiles : PatchPlan::Pattern::Checker;
    // A single number means square cells, so 0.5 is the same as [0.5, 0.5]. The check below takes
    // the narrower side.
    patch.CellSize = cell->IsNumber() ? Vec2(cell->As<float>()) : cell->As<Vec2>();
    if (std::min(patch.CellSize.x, patch.CellSize.y) < 0.1f) cell->Fail("a size of 0.1 or more");
}

std::vector<PatchPlan> ReadGround(const AssetValue& file, const Rect& land) {
    const AssetValue ground = file["ground"];
    ground.AllowOnly({"color", "color2", "tiles", "checker"});
    // The land itself is the first patch. The others follow in the order of the file, each with
    // its repeats together.
    std::vector<PatchPlan> patches{{.Area = land}};
    ReadPaint(ground, patches.front());

    for (const AssetValue& entry : file.ItemsOf("patches")) {
        entry.AllowOnly({"rect", "round", "oval", "disc", "line", "width", "color", "color2", "rim", "rimWidth",
                         "tiles", "checker", "repeat"});
        PatchPlan patch;
        ReadOutline(entry, patch);
        ReadPaint(entry, patch);
        for (const Vec2& offset : ReadRepeats(entry)) {
            PatchPlan& copy = patches.emplace_back(patch);
            // Area and Points are both moved, as a line is described by its points and the other
            // forms by their area.
            copy.Area = patch.Area.Moved(offset);
            for (Vec2& point : copy.Points) point += offset;
        }
    }
    return patches;
}

bool HasRoof(const PlotPlan& plot, const std::string& name) {
    return std::ranges::count(plot.Roofs, name) > 0;
}

// Compares with the roofs gathered from the props, so it would reject every name before Read has
// filled plot.Roofs. An empty name fails too, since Read does not gather those.
std::string ReadRoofName(const AssetValue& value, const PlotPlan& plot) {
    std::string name = value.As<std::string>();
    if (!HasRoof(plot, name)) value.Fail("a roof that a prop of this plot belongs to");
    return name;
}

SourcePlan ReadSource(const AssetValue& entry, float intensity, const PlotPlan& plot) {
    // The short form, a bare point, takes the zone's intensity and names no roof.
    if (entry.IsArray()) return {.Position = ReadPoint(entry), .Intensity = intensity};

    entry.AllowOnly({"at", "intensity", "big", "roof"});
    SourcePlan source{.Position = ReadPoint(entry["at"]), .Intensity = intensity};
    if (entry.Has("intensity")) source.Intensity = entry["intensity"].Within(1.0f, FireSourceComponent::MaxIntensity);
    if (entry.Has("big")) source.Placement = entry["big"].As<bool>() ? FirePlacement::House : FirePlacement::Ground;
    if (entry.Has("roof")) source.Roof = ReadRoofName(entry["roof"], plot);
    return source;
}

TrappedPersonPlan ReadPerson(const AssetValue& entry, const FireZonePlan& zone, const PlotPlan& plot) {
    constexpr float towardCamera = 180;
    entry.AllowOnly({"at", "turn", "fires", "path", "roof"});
    TrappedPersonPlan person{
        .Position = ReadPoint(entry["at"]), .Turn = entry.Get("turn", towardCamera), .Path = ReadPoints(entry["path"])};
    for (const AssetValue& index : OneOrMore(entry["fires"])) {
        // Indexes count from zero into this zone's sources, in file order: with four sources, 0 to
        // 3 are valid. All the sources have to be read by now.
        person.Fires.push_back(index.Within(0, static_cast<int>(zone.Sources.size()) - 1));
    }
    if (entry.Has("roof")) person.Roof = ReadRoofName(entry["roof"], plot);
    return person;
}

std::vector<CurrentControl> ReadControls(const AssetValue& names, const PlotPlan& plot) {
    std::vector<CurrentControl> controls;
    for (const AssetValue& name : OneOrMore(names)) {
        controls.push_back(name.OneOf<CurrentControl>({{"runner", CurrentControl::Running_Player},
                                                       {"engine", CurrentControl::Car_Player},
                                                       {"helicopter", CurrentControl::Helicopter_Player}}));
    }
    // True for a lone helicopter, where 1 of 1 matches, and false for helicopter and runner, where
    // 1 of 2 does.
    const bool onlyFromTheAir = std::ranges::count(controls, CurrentControl::Helicopter_Player) == std::ssize(controls);
    // A zone reached only from the air is accepted behind a VIP unlock alone. A plot without an
    // unlock is refused as well, and that test comes first so that an absent Unlock is not
    // dereferenced.
    if (onlyFromTheAir && !(plot.Unlock && plot.Unlock->IsVip())) {
        names.Fail("the runner or the engine too, since progress needs this zone");
    }
    return controls;
}

/// What can only be told once the whole plot is read.
void CheckWhole(const PlotPlan& plot, const AssetValue& file) {
    if (plot.Unlock && plot.FireZones.empty()) file.Fail("a fire zone in a plot that is unlocked");
    if (!plot.FireZones.empty() && plot.Hydrants.empty()) file.Fail("a hydrant in a plot with fires");
    for (const PropPlan& prop : plot.Props) {
        // Houses are read after the props that may block them, so ReadProps could not check this
        // name.
        if (!prop.Blocks.empty() && std::ranges::count(plot.Houses, prop.Blocks, &HousePlan::Name) == 0) {
            file["props"].Fail(fmt::format("a house named {} for the {} to block", prop.Blocks, prop.Model));
        }
        if (prop.Swing != 0 && !plot.Unlock) file["props"].Fail("doors only in a plot that is unlocked");
    }
}

}  // namespace

// Later steps look at what earlier ones stored in the plan: the ground needs Place, the controls
// of a fire zone need Unlock, and ReadRoofName needs Roofs. CheckWhole comes last because it
// compares the finished lists with each other.
PlotPlan PlotReader::Read(std::string name, const AssetValue& file) {
    file.AllowOnly({"plot", "label", "unlock", "ground", "patches", "props", "walls", "hydrants", "houses", "fireZones",
                    "points"});
    PlotPlan plot{.Name = std::move(name), .Place = ReadPlace(file["plot"]), .Label = file.Get("label", std::string())};
    if (file.Has("unlock")) plot.Unlock = ReadUnlock(file["unlock"]);
    plot.Ground = ReadGround(file, grid.LandOf(plot.Place));

    plot.Props = ReadProps(file.ItemsOf("props"));
    for (const PropPlan& prop : plot.Props) {
        // Keeps one entry per name, in order of first use: props under a, b and a again give the
        // roofs a and b.
        if (!prop.Roof.empty() && !HasRoof(plot, prop.Roof)) plot.Roofs.push_back(prop.Roof);
    }
    for (const AssetValue& wall : file.ItemsOf("walls")) {
        // A bare array is a rectangle standing from height 0 to wallTop. The longer form goes
        // through ReadVolume, as houses and fire zones do.
        plot.Walls.push_back(wall.IsArray() ? ReadRect(wall).Raised(0, wallTop) : ReadVolume(wall, wallTop));
    }
    if (file.Has("hydrants")) plot.Hydrants = ReadPoints(file["hydrants"]);
    for (const AssetValue& house : file.ItemsOf("houses")) plot.Houses.push_back(ReadHouse(house, plot));
    for (const AssetValue& zone : file.ItemsOf("fireZones")) plot.FireZones.push_back(ReadFireZone(zone, plot));
    if (file.Has("points")) ReadNamedPoints(file["points"], plot);

    CheckWhole(plot, file);
    return plot;
}

Cell PlotReader::ReadPlace(const AssetValue& value) {
    const std::vector<AssetValue> items = value.Items();
    // The indexing below relies on Fail not returning when the count is wrong.
    if (items.size() != 2) value.Fail("[column, row]");
    const Cell place{items[0].Within(0, grid.Size.x - 1), items[1].Within(0, grid.Size.y - 1)};
    // The space keeps different cells apart: (1, 12) and (11, 2) would both give 112 without it.
    Claim("plot", fmt::format("{} {}", place.x, place.y), value);
    return place;
}

UnlockPlan PlotReader::ReadUnlock(const AssetValue& entry) {
    entry.AllowOnly({"id", "method", "price", "seconds", "runners"});
    UnlockPlan unlock{.Id = entry["id"].As<int>()};
    Claim("zone id", std::to_string(unlock.Id), entry["id"]);

    // Additionaly_For_Reward_Ad is left out: it has no lock icon.
    unlock.Method =
        entry["method"].OneOf<UnlockMethod>({{"For_Money", UnlockMethod::For_Money},
                                             {"For_Mission", UnlockMethod::For_Mission},
                                             {"Only_For_Reward_Ad", UnlockMethod::Only_For_Reward_Ad},
                                             {"For_Mission_Or_Reward", UnlockMethod::For_Mission_Or_Reward}});
    // For_Money asks for the price even if the key is absent, so there it is compulsory. The other
    // methods may state one.
    if (unlock.Method == UnlockMethod::For_Money || entry.Has("price"))
        unlock.Price = entry["price"].Within(0, 9999999);
    // Asked once Method is filled in. For an unlock that is not VIP, a seconds key is allowed but
    // not read.
    if (unlock.IsVip()) unlock.Seconds = entry["seconds"].Within(1.0f, 3599.0f);
    if (entry.Has("runners")) unlock.Runners = ReadPoints(entry["runners"]);
    return unlock;
}

HousePlan PlotReader::ReadHouse(const AssetValue& entry, const PlotPlan& plot) {
    entry.AllowOnly({"name", "area", "height", "hides", "camera", "stairsHint"});
    HousePlan house{.Name = entry["name"].As<std::string>(),
                    .Volume = ReadVolume(entry, houseTop),
                    .ChangesCamera = entry.Get("camera", true)};
    Claim("house name", house.Name, entry["name"]);
    // One roof or several may be named, and each must belong to a prop of this plot.
    for (const AssetValue& roof : OneOrMore(entry["hides"])) house.Hides.push_back(ReadRoofName(roof, plot));
    if (entry.Has("stairsHint")) house.StairsHint = ReadPoint(entry["stairsHint"]);
    return house;
}

FireZonePlan PlotReader::ReadFireZone(const AssetValue& entry, const PlotPlan& plot) {
    entry.AllowOnly({"name", "id", "level", "for", "area", "height", "intensity", "sources", "people"});
    FireZonePlan zone{.Name = entry["name"].As<std::string>(),
                      .Id = entry["id"].As<int>(),
                      .Level = FireSourcesData::ReadLevel(entry["level"]),
                      .Controls = ReadControls(entry["for"], plot),
                      .Volume = ReadVolume(entry, fireZoneTop)};
    Claim("fire zone name", zone.Name, entry["name"]);
    Claim("fire zone id", std::to_string(zone.Id), entry["id"]);

    // Handed to ReadSource for the sources that state no intensity of their own.
    const float intensity =
        entry.Has("intensity") ? entry["intensity"].Within(1.0f, FireSourceComponent::MaxIntensity) : defaultIntensity;
    constexpr float roundingMargin = 1e-3f;
    // A source right on the edge could fall just outside through the rounding of centre and
    // extents, so the test uses a box that is 0.001 larger on each side.
    const Bounds inside{zone.Volume.Center, zone.Volume.Extents + roundingMargin};
    for (const AssetValue& source : entry["sources"].Items()) {
        zone.Sources.push_back(ReadSource(source, intensity, plot));
        if (!inside.Contains(zone.Sources.back().Position)) source.Fail("a place within the zone's area");
    }
    if (zone.Sources.size() < fewestSources) entry["sources"].Fail(fmt::format("at least {} sources", fewestSources));

    for (const AssetValue& person : entry.ItemsOf("people")) zone.People.push_back(ReadPerson(person, zone, plot));
    return zone;
}

void PlotReader::ReadNamedPoints(const AssetValue& entries, PlotPlan& plot) {
    for (const auto& [name, entry] : entries.Members()) {
        Claim("point name", name, entry);
        // A bare point gets a turn of 0, while the longer form has to state its turn in degrees.
        if (entry.IsArray()) {
            plot.Points.Add(name, {ReadPoint(entry), AngleAxis(0, Axis::Up)});
        } else {
            plot.Points.Add(name, {ReadPoint(entry["at"]), AngleAxis(entry["turn"].As<float>(), Axis::Up)});
        }
    }
}

// The set holds pairs of kind and key, so a house and a fire zone may share a name while two
// houses may not. For a pair already present, emplace adds nothing and reports false.
void PlotReader::Claim(std::string_view kind, const std::string& key, const AssetValue& where) {
    if (!claimed.emplace(kind, key).second) where.Fail(fmt::format("a {} that is not yet taken", kind));
}

}  // namespace Cinder
