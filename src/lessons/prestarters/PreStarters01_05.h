#pragma once

#include "templates/itemevent/ColourLesson.h"

namespace lessons {

/// Each picture in turn comes to the middle to be painted, and a painted copy is kept for the end page. The child may
/// try colours without limit.
class PreStarters01_05 final : public ColourLesson {
private:
    enum SceneAction { kSavePlaces, kHideAll, kRestoreAll };

    void prepare() override { sceneAction(kSavePlaces); }
    void PlayGame() override;
    void showVerdict(int asked, bool isRight) override;
    void paint(int asked) override;
    void checkFail() override;
    void showResults(const List<int>& ListEnds) override;

    /// Acts on every picture.
    void sceneAction(SceneAction stt);
    void present(int asked);
    void filePainted(int asked);
    void closeTurn(int asked);
    void setFace(int index, std::string_view mood) const;
};

} // namespace lessons
