/*
 * Turns the text of a model file into definitions by recursive descent. The parser first breaks
 * the whole text into lines of words, then walks them with one shared index, `next`, while
 * indentation decides which lines lie below which. Readers take words and options out of a line,
 * and what none of them took is refused. Copying options are expanded here into placements, while
 * colours that depend on a parameter stay an index until a model is assembled.
 */
#include "Engine/Rendering/ModelFile.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>
#include <utility>

#include "Engine/Rendering/ModelLine.h"
#include "Engine/Rendering/Palette.h"

namespace Cinder {
namespace {

using Kind = ModelItem::Kind;

// Limits the copies of one line, since copying options multiply: a repeat of 100 with a ring of 50
// would make 5000 and is refused.
constexpr int mostCopies = 4096;
constexpr int lastLayer = 31;

int ReadAxis(const ModelLine& line, std::string_view name) {
    if (name != "x" && name != "y" && name != "z") line.Fail("the axis x, y or z", name);
    return name[0] - 'x';
}

/// What a copying option does to the copies so far, one placement for each copy that it makes of them.
std::vector<ModelPlacement> ReadCopying(const ModelLine& line, ModelLine::Option option) {
    std::vector<ModelPlacement> steps(1);
    if (option.Name == "mirror") {
        for (const char& name : option.Value) {
            Vec3 flip(1);
            flip[ReadAxis(line, {&name, 1})] = -1;
            // Runs over a copy of the list, because push_back would invalidate iterators into
            // `steps`. Each letter doubles the list: "xz" gives the original, x, z, and both
            // together.
            for (const ModelPlacement& step : std::vector(steps)) {
                steps.push_back(ModelPlacement{glm::scale(Mat4(1), flip), flip} * step);
            }
            if (steps.size() > mostCopies) line.Fail("each axis once", option.Value);
        }
        return steps;
    }

    const auto fields = ModelLine::Split(option.Value, ':');
    const bool isRing = option.Name == "ring";
    if (fields.size() != 2 && !(isRing && fields.size() == 1)) line.Fail("repeat=N:X,Y,Z or ring=N:AXIS", option.Value);
    const int count = line.ReadInteger(fields[0], 1, mostCopies);
    Vec3 direction(0);
    if (isRing) {
        // A ring that names no axis turns about y.
        direction[fields.size() == 2 ? ReadAxis(line, fields[1]) : 1] = 1;
    } else {
        direction = line.Read<Vec3>(fields[1]);
    }
    // Step 0 is the identity already in the list. repeat=3:2,0,0 shifts by 0, 2 and 4; ring=4
    // turns by 0, 90, 180 and 270 degrees about the origin, not about the item's own centre.
    for (int i = 1; i < count; ++i) {
        const auto index = static_cast<float>(i);
        steps.push_back({isRing ? glm::mat4_cast(AngleAxis(360 * index / static_cast<float>(count), direction))
                                : glm::translate(Mat4(1), direction * index)});
    }
    return steps;
}

// The line's own placement scales first, then turns, then moves. Copying options follow in the
// order they are written, each working on all the copies made so far, so swapping two of them can
// change the result.
std::vector<ModelPlacement> TakeCopies(ModelLine& line, Vec3 position) {
    const Vec3 angles{line.Take("rx", 0.0f), line.Take("ry", 0.0f), line.Take("rz", 0.0f)};
    Vec3 scale(1);
    if (const auto text = line.TakeOption("scale")) {
        scale = line.Read<Vec3>(*text, true);
        // A negative scale would mirror without being noted in Flip, which PoseOf needs to recover
        // a rotation; a zero would leave no direction to recover.
        if (std::min({scale.x, scale.y, scale.z}) <= 0) line.Fail("a scale above 0", *text);
    }

    std::vector<ModelPlacement> copies{
        {glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(FromEuler(angles)), scale)}};
    while (const auto option = line.TakeFirstOf({"repeat", "ring", "mirror"})) {
        const std::vector<ModelPlacement> steps = ReadCopying(line, *option);
        if (steps.size() * copies.size() > mostCopies) line.Fail("fewer copies");
        const std::vector<ModelPlacement> originals = std::exchange(copies, {});
        // With steps outermost, a single item with mirror=x yields the original as copy 0 and its
        // mirror image as copy 1. A node's names are matched to this order.
        for (const ModelPlacement& step : steps) {
            for (const ModelPlacement& original : originals) copies.push_back(step * original);
        }
    }
    return copies;
}

std::optional<ModelMaterial> TakeMaterial(ModelLine& line) {
    const auto kind = line.TakeOption("material");
    if (!kind) return std::nullopt;
    if (kind == "lit" || kind == "unlit") return ModelMaterial{.Unlit = kind == "unlit"};
    if (kind != "transparent" && kind != "additive") line.Fail("lit, unlit, transparent or additive", *kind);
    // alpha is taken only here, so beside lit or unlit it stays in the line and is refused as a
    // leftover.
    return ModelMaterial{.Unlit = true,
                         .Blending = kind == "additive" ? Blending::Additive : Blending::Transparent,
                         .Alpha = line.Take("alpha", 1.0f)};
}

class Parser {
public:
    Parser(std::string_view text, std::string_view fileName) : file(fileName) {
        int number = 0;
        for (const std::string_view row : ModelLine::Split(text, '\n')) {
            // Counts blank rows too, so that errors give the file's own line numbers. Rows without
            // words are dropped, and their indent never matters.
            ModelLine line(file, ++number, row);
            if (!line.IsSpent()) lines.push_back(std::move(line));
        }
    }

    std::vector<ModelDefinition> ReadModels() {
        std::vector<ModelDefinition> models;
        while (next < lines.size()) {
            // `next` moves on before the line is read, so that ReadBlock starts with the line
            // below it.
            ReadModel(lines[next++]);
            // Leaves an empty model behind; otherwise the next one would start with this one's
            // parameters.
            models.push_back(std::exchange(model, {}));
        }
        return models;
    }

private:
    void ReadModel(ModelLine& line) {
        const std::string_view kind = line.Take("\"model\"");
        if (kind != "model") line.Fail("\"model\" or an indented line", kind);
        model.Name = line.Take("the model's name");
        model.File = file;
        model.Line = line.Number();
        while (const auto parameter = line.TakeFirstOf()) {
            // Resolved before its own name is added, so a default may build on parameters to its
            // left but not on itself, and the index that ReadColor finds always has a value in
            // Defaults.
            model.Defaults.push_back(ReadColor(line, parameter->Value).Resolve(model.Defaults));
            model.Parameters.emplace_back(parameter->Name);
        }
        line.RefuseLeftovers();
        model.Items = ReadBlock(line);
    }

    // The first line below `head` sets the indent for its siblings: under a head at 0, a line at 4
    // followed by one at 2 fails. A line set deeper under a part fails too, because only nodes and
    // groups read a block of their own.
    std::vector<ModelItem> ReadBlock(const ModelLine& head) {
        std::vector<ModelItem> items;
        const size_t first = next;
        while (next < lines.size() && lines[next].Indent() > head.Indent()) {
            if (lines[next].Indent() != lines[first].Indent()) lines[next].Fail("the indent of the lines beside it");
            items.push_back(ReadItem(lines[next++]));
        }
        return items;
    }

    ModelItem ReadItem(ModelLine& line) {
        const std::string_view kind = line.Take("the kind of line");
        const Vec3 position = line.Take("@", Vec3(0));
        // Copies are read before the rest because ReadNode compares its names with their number,
        // and ReadUse treats every option still left as a colour argument.
        ModelItem item{.Line = line.Number(), .Copies = TakeCopies(line, position)};
        if (kind == "node") {
            ReadNode(line, item);
        } else if (kind == "use") {
            ReadUse(line, item);
        } else if (kind == "collider") {
            ReadCollider(line, item);
        } else if (kind != "group") {
            ReadPart(kind, line, position, item);
        }
        line.RefuseLeftovers();
        if (item.Is == Kind::Node || item.Is == Kind::Group) item.Children = ReadBlock(line);
        return item;
    }

    static void ReadNode(ModelLine& line, ModelItem& item) {
        item.Is = Kind::Node;
        const std::string_view names = line.Take("the node's name");
        for (const std::string_view name : ModelLine::Split(names, '|')) item.Names.emplace_back(name);
        if (item.Names.size() != 1 && item.Names.size() != item.Copies.size()) {
            line.Fail("one name, or one for each copy", names);
        }
        item.Material = TakeMaterial(line);
    }

    void ReadUse(ModelLine& line, ModelItem& item) const {
        item.Is = Kind::Use;
        item.Names.emplace_back(line.Take("the name of a model"));
        // The argument names are checked only on assembly, since the used model may come later or
        // from another file. The colours are looked up in the model being read, not in the used
        // one.
        while (const auto argument = line.TakeFirstOf()) {
            item.Arguments.emplace_back(argument->Name, ReadColor(line, argument->Value));
        }
    }

    static void ReadCollider(ModelLine& line, ModelItem& item) {
        item.Is = Kind::Collider;
        item.Form = *ReadShape("box", line, {});
        // A collider gets a layer even without the option, and that layer is what makes AddItems
        // add its box; a part has one only with `solid`.
        item.ColliderLayer = line.TakeInteger("layer", 0, 0, lastLayer);
        if (const auto name = line.TakeOption("name")) item.Names.emplace_back(*name);
    }

    void ReadPart(std::string_view kind, ModelLine& line, Vec3 position, ModelItem& item) const {
        auto form = ReadShape(kind, line, position);
        if (!form) line.Fail("a kind of part, node, group, use or collider", kind);
        item.Is = Kind::Part;
        item.Form = std::move(*form);

        const std::string_view colors = line.Take("a colour");
        const size_t dots = colors.find("..");
        // Without dots, `dots` is npos and substr takes the whole word.
        item.BottomColor = ReadColor(line, colors.substr(0, dots));
        if (dots != std::string_view::npos) item.TopColor = ReadColor(line, colors.substr(dots + 2));
        if (const auto layer = line.TakeOption("solid")) item.ColliderLayer = line.ReadInteger(*layer, 0, lastLayer);
    }

    // A parameter hides a palette colour of the same name. Its index and shade steps are kept
    // instead of a colour, as its value can differ with each use.
    ModelColor ReadColor(const ModelLine& line, std::string_view name) const {
        const auto [base, steps] = Palette::SplitShade(name);
        if (const auto parameter = model.FindParameter(base)) return {.Parameter = parameter, .Shade = steps};
        const auto color = Palette::Find(name);
        if (!color) line.Fail("a colour of the palette or a parameter of the model", name);
        return {.Fixed = *color};
    }

    std::string_view file;
    std::vector<ModelLine> lines;
    size_t next = 0;
    ModelDefinition model;
};

}  // namespace

// `arguments` must follow the order of the model's Parameters, with a colour for each.
Color ModelColor::Resolve(const std::vector<Color>& arguments) const {
    return Parameter ? Palette::Shade(arguments[*Parameter], Shade) : Fixed;
}

std::optional<size_t> ModelDefinition::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(Parameters, name);
    return found == Parameters.end() ? std::nullopt : std::optional<size_t>(found - Parameters.begin());
}

std::vector<ModelDefinition> ParseModelFile(std::string_view text, std::string_view file) {
    // The parser points into both texts, so they must last for this call; the definitions it
    // returns own their strings.
    return Parser(text, file).ReadModels();
}

}  // namespace Cinder
