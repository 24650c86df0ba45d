#pragma once

#include "pack/data/Memo.h"
#include "pack/data/Value.h"
#include "pack/media/picture/EmojiSet.h"
#include "platform/Files.h"

namespace pack {

/// The folder that authors write in. Each file is read and parsed once; any thread may ask.
class Content {
public:
    struct File {
        std::string path;
        platform::Bytes bytes;
        std::string digest;
    };

    explicit Content(const std::string& folder);

    /// Paths are from the top of the folder.
    Texts list() const;
    const File& file(const std::string& path) const;
    const Value& yaml(const std::string& path) const;
    /// One of the theme's tables, such as "words" or "sounds"; empty when the theme has none.
    const Value& table(const std::string& name) const;

    /// `theme/card`, or `./card` beside the file where the name was written.
    const Value& templateNamed(const Value& name) const;
    /// A file beside the one where the name was written, or else in the theme.
    const File& fileNamed(const Value& name) const;

    /// The recipe of the picture that shows a word.
    Value pictureOfWord(const std::string& word) const;
    const EmojiSet& emoji() const { return emoji_; }

private:
    bool exists(const std::string& path) const;
    std::string beside(const Value& name) const;
    std::string suggestFile(const std::string& path) const;

    std::unique_ptr<platform::Files> files_;
    EmojiSet emoji_;
    mutable Memo<File> read_;
    mutable Memo<Value> parsed_;
    mutable Memo<bool> existing_;
};

} // namespace pack
