#pragma once

#include "core/Prelude.h"

// The document that the web service returns for a quiz game. The fields are named as its keys are. Pictures and sounds
// are paths on the service's host, such as "/Uploads/cat.png"; an empty path means that there is none.
namespace lessons {

struct ActionTrueFalse {
    std::string Action;
    Vec3 TargetPos;
};

struct Character {
    std::string Name;
    int Index = 0;
    Vec3 LocalPos;
    ActionTrueFalse ActionTrue;
    ActionTrueFalse ActionFalse;
};

struct Selectionn {
    int Index = 0;
    std::string Image;
    Vec3 LocalPos;
};

struct Answer {
    Vec3 LocalPos;
    std::string ImageAns;
    std::string AudioAns;
    std::string TextAns;
    bool Value = false; ///< Marks a right answer.
};

struct Question {
    int Id = 0;
    Vec3 LocalPos;
    std::string ImageQues;
    std::string AudioQues;
    std::string TextQues;     ///< A word, a sentence or a count, as the game has it.
    bool TrueOrFalse = false; ///< The round's items speak with the question's voice in place of their own.
    List<Answer> Answers;
    List<Selectionn> Selections;
    List<Character> Characters;
};

struct Wave {
    std::string AudioQues;
    List<Question> Questions;
};

struct JsonGame {
    /// Keys may be in any letter case; unknown ones are ignored and missing ones keep their defaults. Throws when the
    /// text is no game document.
    static JsonGame parse(std::string_view text);

    int Ctype = 0; ///< Which game it is.
    std::string ImageBg;
    std::string AudioGuide;
    std::string AudioBg;
    float VolumeAudioBg = 0;
    std::string VideoBg;
    bool IsEnglish = false; ///< The end menu praises in English, and otherwise in Vietnamese.
    List<Wave> Waves;
};

} // namespace lessons
