#pragma once

#include "pack/Content.h"
#include "pack/media/Media.h"

namespace pack {

/// Reads media recipes. What it gives must not outlive the content. Any thread may ask.
class Studio {
public:
    Studio(const Content& content, const std::string& cacheFolder) : content_(content), cache_(cacheFolder) {}

    /// In the format that the picture comes in.
    Media picture(const Value& recipe) const;
    Media png(const Value& recipe) const;
    /// As the player is given it: a drawing comes as a PNG, any other picture as it is.
    Media shown(const Value& recipe) const;
    Media sound(const Value& recipe, const std::string& format = "ogg") const;

    /// Whatever the extension of `path` calls for.
    Media file(const std::string& path, const Value& recipe) const;

    const Content& content() const { return content_; }
    const MediaCache& cache() const { return cache_; }

private:
    const Content& content_;
    MediaCache cache_;
    mutable Memo<Media> emoji_;
};

} // namespace pack
