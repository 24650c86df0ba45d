#pragma once

#include "core/Prelude.h"

// Pictures that explain a word.
namespace lessons {

/// A scale from "never" to "always" that lights up as far as the chosen word.
class FrequencyGamePlay final : public Component {
public:
    static void describe(Schema& schema);

    void clear();
    /// Puts every mark out and, a moment later, lights the first `count`.
    void PlayMove(int count);
    /// Lights as many marks as there are words before `mvGame` in `contents`.
    void Play(const std::string& mvGame, const List<std::string>& contents);

    List<Ref<Node>> moveItems; ///< The marks, in order.

private:
    void onStart() override;
};

/// For "this" and "that": pulses the word, and puts a cat near or far.
class WordControl final : public Component {
public:
    static void describe(Schema& schema);

    void PlayWord(int stt);
    /// Stops that word's pulse where it is.
    void removeTween(int stt);
    void PosCat(int m);

    List<Ref<Node>> words;
    List<Ref<Node>> pos; ///< The places that the cat can take.
    Ref<Node> cat;
};

} // namespace lessons
