#pragma once

#include "core/Prelude.h"

namespace lessons {

/// Makes a balloon or a button for each of the lesson's words. Derived classes lay them out.
class WordButtons : public Component {
public:
    static void describe(Schema& schema);

    /// Destroys the buttons that were made last.
    void Destroy();
    void DeActiveBallons();

    List<std::string> words;   ///< The lesson sets them before the buttons are made.
    Ref<Node> ball;            ///< What is copied: a picture whose first child is a label.
    Ref<Node> gameplay;        ///< The parent of the copies.
    List<Ref<Node>> ballSaves; ///< The buttons that were made last, in the order of `words`.

protected:
    /// They start hidden where `ball` is, each named after its word in lower case unless `namesAfterWords` is false.
    /// Earlier ones stay in the scene.
    void makeButtons(float scale, bool namesAfterWords = true);
    /// As many as that, with the names and words that the template has.
    void makeBlankButtons(int count, float scale);
};

} // namespace lessons
