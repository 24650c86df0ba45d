#pragma once

#include "engine/base/Math.h"
#include "platform/Display.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace engine {

/// Pixels on the display that triangles can be drawn with.
class Sheet {
public:
    /// `inkAtEdge` says that the outermost pixels are not all clear, so that a turned quad needs its edges smoothed;
    /// `opaque`, that none of its pixels lets through what lies under it.
    Sheet(std::unique_ptr<platform::Texture> texture, bool inkAtEdge, bool opaque = false);

    platform::Texture& texture() const { return *texture_; }
    bool hasInkAtEdge() const { return inkAtEdge_; }
    bool isOpaque() const { return opaque_; }

    /// No two sheets share a stamp, and a sheet takes a new one when pixels that may be on show change.
    std::uint64_t stamp() const { return stamp_; }
    void restamp();

private:
    std::unique_ptr<platform::Texture> texture_;
    std::uint64_t stamp_ = 0;
    bool inkAtEdge_;
    bool opaque_;
};

/// A box in the target's pixels, rounded to whole ones.
platform::PixelRect pixelsOf(Box box);

/// One frame as triangles in the target's pixels. Neighbours that share their settings go to the display in one call.
class DrawList {
public:
    /// Room for one mesh, to be filled in before the next is added.
    struct Mesh {
        platform::Vertex* vertices;
        int* indices;
        int firstVertex; ///< To be added to every index.
    };

    struct Triangle {
        const Sheet* sheet;
        platform::Blend blend;
        platform::PixelRect clip;
        std::array<platform::Vertex, 3> corners;
    };

    void reset(platform::PixelSize size);
    /// With `gridColumns`, the mesh is a grid of so many corners to a row, row after row, each cell two triangles.
    Mesh add(const Sheet* sheet, platform::Blend blend, platform::PixelRect clip, int vertexCount, int indexCount,
             int gridColumns = 0);

    std::size_t vertexCount() const { return vertices_.size(); }
    /// Marks where the meshes of the next graphic begin, so that it is held still or moved as one.
    void beginGraphic();
    /// Rounds every corner to the nearest whole pixel, as a display that draws so would. With `shown`, the frame on
    /// the screen, a graphic that has moved since, but no corner of which lies more than `mostHeld` pixels from where
    /// it shows there, keeps the corners it shows with: a slow motion then moves whole pixels at a time, all of a
    /// graphic at once, rather than a corner here and a corner there in every frame. One that stands still is rounded.
    void moveToWholePixels(const DrawList* shown = nullptr, float mostHeld = 0);
    void forEachTriangle(const std::function<void(const Triangle&)>& visit) const;
    /// The sheets must still exist. What lies under an opaque grid that covers the whole target, as a backdrop does,
    /// is not drawn.
    void drawOn(platform::Display& display) const;
    /// Draws only inside `areas`, in place of what is there. With `under`, a target on which the first `fromTriangle`
    /// triangles were drawn over the background, it copies that in and draws only the rest.
    void drawOn(platform::Display& display, std::span<const platform::PixelRect> areas,
                const platform::Texture* under = nullptr, std::size_t fromTriangle = 0) const;
    /// Draws the background and only the first `triangles`.
    void drawStartOn(platform::Display& display, std::size_t triangles) const;
    /// How many triangles the two begin with alike, in the same order. Their sheets need not exist any more.
    std::size_t sharedStart(const DrawList& other) const;
    /// Whether the two give the same pixels. Their sheets need not exist any more.
    bool looksLike(const DrawList& other) const;
    /// Areas outside which this gives the same pixels as `earlier`, whose sheets need not exist any more: where a
    /// triangle came, went or changed its place in the order, in the old place and the new. Near ones are joined, and
    /// none overlap.
    /// When the two differ in size or background, the whole target.
    std::vector<platform::PixelRect> changedSince(const DrawList& earlier) const;

    platform::Rgba background;

private:
    struct Batch {
        bool operator==(const Batch&) const = default;

        const Sheet* sheet;
        std::uint64_t stamp;
        platform::Blend blend;
        platform::PixelRect clip;
        int vertexCount;
        int indexCount;
    };

    /// A triangle, for comparing frames.
    struct Piece {
        std::uint64_t hash;
        int batch;
        std::size_t firstIndex;
        std::size_t firstVertex; ///< Of its batch, to which its indices count.
    };

    /// What one call of `add` put in.
    struct MeshSpan {
        int batch;
        int firstInBatch; ///< Its first vertex's number in its batch, from which its indices count.
        std::size_t firstVertex;
        std::size_t firstIndex;
        int vertexCount;
        int indexCount;
        int gridColumns;
    };

    /// The number of the last mesh that hides all that lies under it, or none.
    std::optional<std::size_t> lastCover() const;
    /// Whether a mesh is an upright grid of opaque pixels over the whole target.
    bool covers(const MeshSpan& mesh) const;
    /// Whether the two meshes differ at most in where their corners are.
    bool isSameButPlaces(const MeshSpan& mesh, const DrawList& other, const MeshSpan& otherMesh) const;
    /// Whether the graphic `graphic` is the same as `other`'s and should keep its corners where they show there.
    bool holdsStill(std::size_t graphic, const DrawList& other, float mostHeld) const;

    std::vector<Piece> pieces() const;
    bool isSame(const Piece& piece, const DrawList& other, const Piece& otherPiece) const;
    /// The pixels that a triangle may touch.
    platform::PixelRect boundsOf(const Piece& piece) const;

    platform::PixelSize size_;
    std::vector<Batch> batches_;
    std::vector<platform::Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<MeshSpan> meshes_;
    std::vector<std::size_t> graphics_; ///< The first mesh of each graphic.
    std::vector<Vec2> exactCorners_;    ///< Where the corners were before they were rounded.
};

} // namespace engine
