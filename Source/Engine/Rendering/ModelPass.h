#pragma once

#include <optional>
#include <vector>

#include "Engine/Rendering/Batch.h"
#include "Engine/Rendering/ModelShader.h"
#include "Engine/Rendering/Scenery.h"
#include "Engine/Rendering/View.h"

namespace Cinder {

/// Draws the model parts of the scenery: each cell from a buffer that is filled when the cell first comes into view
/// and when it has changed, and all loose parts from one that is filled every frame.
class ModelPass {
public:
    ModelPass();

    /// Finds what the camera and the sun see, and brings its buffers up to date.
    void Prepare(const Scenery& scenery, const View& view, const Frustum& sunVolume);

    void DrawCellShadows(const Scenery& scenery, const Frustum& sunVolume);
    void DrawLooseShadows() const;
    void DrawOpaque(const View& view, const ShadowMap& shadows);
    void DrawBlended();

private:
    struct Buffered {
        Gl::TriangleBuffer Buffer = ModelShader::MakeBuffer();
        IndexRange Casting;
        uint64_t CellRevision = 0;
        int FacingRevision = 0;

        void Take(Batch& batch);
        void Draw(IndexRange range) const { Buffer.Draw(range.First, range.Count); }
    };

    struct SeenCell {
        const Buffered* Triangles;
        IndexRange Range;
        float Top;
    };

    /// A loose part with a material, or one sub-mesh of such a part.
    struct Styled {
        const ModelPart* Part;
        const Material* Look;  // null for plain vertex colours
        int SubMesh;           // below 0 for the whole mesh
        float Depth;
        IndexRange Range;
    };

    void PrepareCells(const Scenery& scenery, const View& view);
    void PrepareLoose(const Scenery& scenery, const View& view, const Frustum& sunVolume);
    const Buffered& Refresh(const Scenery& scenery, int cell);
    IndexRange RangeInView(const Scenery& scenery, int cell, const View& view) const;
    IndexRange Merge(const ModelPart& part, Batch::Uses uses, int subMesh = -1);
    void DrawStyled(bool blended);

    ModelShader shader;
    Facing facing;
    Batch batch;

    std::vector<std::optional<Buffered>> cells;
    std::vector<IndexRange> itemRanges;  // by id: where in its cell's buffer
    std::vector<Scenery::Item> cellItems;
    std::vector<SeenCell> seenCells;

    Buffered loose;
    IndexRange plainLoose;
    std::vector<Styled> styled;  // far to near
};

}  // namespace Cinder
