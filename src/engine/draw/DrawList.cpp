#include "engine/draw/DrawList.h"

#include <algorithm>

namespace engine {

Sheet::Sheet(std::unique_ptr<platform::Texture> texture, bool inkAtEdge)
    : texture_(std::move(texture)), inkAtEdge_(inkAtEdge) {
    restamp();
}

void Sheet::restamp() {
    static std::uint64_t lastStamp = 0;
    stamp_ = ++lastStamp;
}

platform::PixelRect pixelsOf(Box box) {
    const int left = roundToInt(box.min.x);
    const int top = roundToInt(box.min.y);
    return {left, top, roundToInt(box.max.x) - left, roundToInt(box.max.y) - top};
}

void DrawList::reset(platform::PixelSize size) {
    size_ = size;
    batches_.clear();
    vertices_.clear();
    indices_.clear();
}

DrawList::Mesh DrawList::add(const Sheet* sheet, platform::Blend blend, platform::PixelRect clip, int vertexCount,
                             int indexCount) {
    if (batches_.empty() || batches_.back().sheet != sheet || batches_.back().blend != blend ||
        batches_.back().clip != clip) {
        batches_.push_back({sheet, sheet != nullptr ? sheet->stamp() : 0, blend, clip, 0, 0});
    }
    Batch& batch = batches_.back();
    const int firstVertex = batch.vertexCount;
    batch.vertexCount += vertexCount;
    batch.indexCount += indexCount;
    vertices_.resize(vertices_.size() + vertexCount);
    indices_.resize(indices_.size() + indexCount);
    return {vertices_.data() + vertices_.size() - vertexCount, indices_.data() + indices_.size() - indexCount,
            firstVertex};
}

void DrawList::forEachTriangle(const std::function<void(const Triangle&)>& visit) const {
    const platform::Vertex* vertices = vertices_.data();
    const int* index = indices_.data();
    for (const Batch& batch : batches_) {
        for (const int* end = index + batch.indexCount; index < end; index += 3) {
            visit({batch.sheet, batch.blend, batch.clip, {vertices[index[0]], vertices[index[1]], vertices[index[2]]}});
        }
        vertices += batch.vertexCount;
    }
}

void DrawList::drawOn(platform::Display& display) const {
    display.clear(background);
    std::span<const platform::Vertex> vertices = vertices_;
    std::span<const int> indices = indices_;
    std::optional<platform::PixelRect> clip;
    for (const Batch& batch : batches_) {
        if (clip != batch.clip) {
            clip = batch.clip;
            display.setClip(clip);
        }
        display.draw(batch.sheet != nullptr ? &batch.sheet->texture() : nullptr, vertices.first(batch.vertexCount),
                     indices.first(batch.indexCount), batch.blend);
        vertices = vertices.subspan(batch.vertexCount);
        indices = indices.subspan(batch.indexCount);
    }
    display.setClip(std::nullopt);
}

bool DrawList::looksLike(const DrawList& other) const {
    const auto sameVertex = [](const platform::Vertex& a, const platform::Vertex& b) {
        return a.x == b.x && a.y == b.y && a.color == b.color && a.u == b.u && a.v == b.v;
    };
    return size_ == other.size_ && background == other.background && batches_ == other.batches_ &&
           std::ranges::equal(vertices_, other.vertices_, sameVertex) && indices_ == other.indices_;
}

} // namespace engine
