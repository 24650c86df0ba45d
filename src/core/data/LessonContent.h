#pragma once

#include "core/Prelude.h"

// A lesson's words, pictures and sounds, as its scene gives them. Each lesson fills the lists that it reads.
namespace lessons {

/// A sound bank.
struct ClipContent {
    static void describe(Schema& schema);

    List<Sound> clipEffect; ///< Numbered by the holder's effect table.
    List<Sound> clipOne;    ///< This and the next two hold a clip for each question.
    List<Sound> clipTwo;
    List<Sound> clipThree;
};

/// The texts that go with the `ClipContent` lists of the same names.
struct wordByClip {
    static void describe(Schema& schema);

    List<std::string> clipOne;
    List<std::string> clipTwo;
    List<std::string> clipThree;
};

/// A sentence split around its key word.
struct wordManagers {
    static void describe(Schema& schema);

    std::string word;
    std::string wordLeft;
    std::string wordBetween;
    std::string wordRight;
};

/// What one step of a step-by-step lesson shows.
struct NodeManage {
    static void describe(Schema& schema);

    Ref<Node> BackGround;
    List<Ref<Node>> GameItems;
};

/// The content of a `DataEditor`. Lessons use the first `clip` and the first `wordClip`.
struct FullData {
    static void describe(Schema& schema);

    List<std::string> contents;
    List<std::string> btnWords; ///< The names of the answer nodes.
    List<wordManagers> Words;
    List<std::string> contentAnswer;
    List<wordByClip> wordClip;
    List<Ref<Node>> scenes;
    List<Ref<Image>> image;
    List<ClipContent> clip;
    List<Ref<Node>> sceneFinishs; ///< The end views.
    List<float> timeDelays;       ///< Seconds.
};

/// The content of a `Model::Editor`.
struct Data {
    static void describe(Schema& schema);

    List<Ref<Node>> Steps;
    List<std::string> contents;
    List<wordManagers> Words;
    List<std::string> contentAnswer;
    List<std::string> contentPaths;
    List<std::string> winPaths;
    std::string subPath;
    List<wordByClip> wordClip;
    List<Ref<Node>> scenes;
    List<Ref<Node>> images;
    List<Ref<Node>> Melons;
    List<Ref<Node>> YesNo;
    List<ClipContent> clip;
    List<Ref<Node>> sceneFinishs;
    List<float> timeDelays;      ///< Seconds.
    List<NodeManage> nodeManage; ///< One for each step.
};

/// The content of a yes/no lesson.
struct words {
    static void describe(Schema& schema);

    List<std::string> contents;
    List<std::string> btnWords;
    List<std::string> contentAnswer;
    List<std::string> fullContentAnswer;
};

} // namespace lessons
