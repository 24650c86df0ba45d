#pragma once

#include "core/data/LessonContent.h"

namespace lessons {

/// Holds a lesson's content for its controller, and lays out its three picture choices.
class DataEditor : public Component {
public:
    static void describe(Schema& schema);

    /// Writes the three pieces of sentence `stt` on the three images. Only for content of type 0 with three images.
    void PlayContent(int stt);
    /// List 0, 1 or 2 of the first bank. Any other number gives empty entries, as many as list 0 has.
    List<std::string> choinWordClip(int choin) const;
    List<Sound> choinClipSound(int choin) const;

    /// The image of that name and the first two others, in random order.
    List<Ref<Image>> getItems(std::string_view wordFilter) const;
    /// Puts `getItems(yes)` where the first three images began, and parks the rest.
    void view(std::string_view yes);

    FullData wordLists;
    List<Ref<Node>> ItemGame; ///< Each lesson gives the indexes their meaning.
    int type = 0;

private:
    static constexpr int NumberView = 3;

    void onStart() override;

    List<Vec3> _oldPos = List<Vec3>(NumberView); ///< World positions.
};

} // namespace lessons
