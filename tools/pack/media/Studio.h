#pragma once

#include "pack/Content.h"
#include "pack/media/Media.h"

namespace pack {

/// Reads media recipes. What it gives must not outlive the content. Any thread may ask.
class Studio {
public:
    Studio(const Content& content, const std::string& cacheFolder) : _content(content), _cache(cacheFolder) {}

    /// In the format that the picture comes in.
    Media picture(const Value& recipe) const;
    Media png(const Value& recipe) const;
    Media sound(const Value& recipe, const std::string& format = "ogg") const;

    /// Whatever the extension of `path` calls for.
    Media file(const std::string& path, const Value& recipe) const;

    const Content& content() const { return _content; }
    const MediaCache& cache() const { return _cache; }

private:
    const Content& _content;
    MediaCache _cache;
    mutable Memo<Media> _emoji;
};

} // namespace pack
