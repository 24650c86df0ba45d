#pragma once

#include "templates/review/ReviewGame.h"
#include "templates/review/SpeechBubble.h"
#include "templates/review/kinds/DrinksShop.h"
#include "templates/review/kinds/MelonPatch.h"
#include "templates/review/kinds/WordPair.h"
#include "templates/review/kinds/YesNoStage.h"

namespace lessons {

/// The review game with every item kind. Its flags, and the names of the scene's items, say what the child plays.
class PreStarters01U08 final : public ReviewGame {
public:
    /// The values of `iVideo`. With any but the first, ids are those of `ItemClick`s and the game ends on a video.
    enum VideoMode { kNoVideo, kQuestionVideo, kEndVideo };
    /// The values of `Type`. With any but the first, a question begins without its pictures.
    enum QuestionType { kPlain, kYesNo, kFirstWord, kWholeSentence };
    /// The values of `TypeMove`. With any other, a right answer stays where it is.
    enum Exit { kToAnswerPlace, kToCustomer };

    PreStarters01U08();
    static void describe(Schema& schema);

    bool readsItemClick() const override { return iVideo != kNoVideo; }
    void placeMarksOn(const Node& item) override;
    void EndYes(Ref<Node> item) override;
    void changeScene() override;

    /// Deals three pictures, one of which has that id, and waits for the answer.
    void oneClick(int firstSlot, const std::string& id);
    /// Bursts over the answer's place and completes the bubble's sentence.
    void callEffect(Ref<Node> item);
    const review::SpeechBubble& bubble() const { return bubble_; }

    int iVideo = kNoVideo;
    bool isNoneVideoYes = false; ///< The answer's video comes without the praise before it.
    bool isSub = false;          ///< The question is written in the bubble.
    bool isChangeDelay = true;   ///< The next question opens at once, not after `Delay`.
    bool isShowContent = false;  ///< The bubble shows the answer's id, and the right item stays where it is.
    bool isEffects = true;
    bool isQuestion = false;    ///< The question is spoken when it opens.
    bool isDoubleClick = false; ///< Each question asks for two words of its sentence.
    bool isOffSoundYes = false;
    bool isHelp = false; ///< The help is spoken on the intro page.
    float Delay = config::CHANGE;
    std::string subcontent = " ... "; ///< Stands for the answer at the end of a sentence.
    int Type = kPlain;
    Table<int> soundAnswers; ///< The third clip that says each yes/no answer. The content's texts are added to it.
    std::string BoneUIPrefabs = "Prefabs/BoneUI/lulo";
    int scale = 30;        ///< Of the second mascot.
    bool isBoneUI = false; ///< A second mascot stands by the bubble.
    bool isFast = false;   ///< Shortens the pause after a right answer.
    int TypeMove = kToAnswerPlace;
    Ref<Buy> buy;
    List<Vec3> posArrows{{60, 50, 0}, {300, 50, 0}}; ///< Anchored, over the first and the second gap.

private:
    enum Channel { kWordChannel = 7, kEchoChannel };
    /// The second mascot's moves.
    enum Reaction { kCalm, kGlad, kSorry };

    void setZQKEvent() override;
    void onStart() override;
    void startBegin() override;
    Routine PlayGame() override;
    void onItem(Node& item) override;
    void sendOff(Ref<Node> item) override;
    Sound sayAnswer() override;
    void celebrate(Sound word, Ref<Node> item) override;
    void onMistake() override;
    void onMistakeOver() override { react(kCalm); }
    void clearStage() override;
    void prepareWinBoard(VideoTV& board) const override;
    void playEndVideo(bool isWin) override;
    void playNamedEffect(const std::string& name) override;
    bool countsVideos() const override { return isVideoContent || iVideo == kNoVideo || iVideo == kQuestionVideo; }

    void DropToContent(const Payload& arrival);
    void setUpMoods() const;
    void addSecondMascot();
    void react(Reaction reaction) const;
    void dealChoices();
    /// What the question's channel reads as the question opens, if anything.
    Sound questionClip() const;
    /// Deals the pictures for the sentence's first missing word (0), or for its second.
    void DoubleClick(int firstSlot, int word);
    void speakQuestion();
    /// Writes the question, with that many of a word pair's gaps filled.
    void sub(int iSub);
    void clearQuestion(Ref<Node> item);
    void moveOn();
    int rounds() const { return isDoubleClick ? questionCount() / 2 : questionCount(); }

    review::SpeechBubble bubble_;
    review::WordPair words_;
    review::MelonPatch melons_{*this};
    review::YesNoStage yesNo_{*this};
    review::DrinksShop shop_{*this};
    Ref<common::check> checkUI; ///< A second mark, for items on a canvas.
    Ref<Node> _UIBone;
};

} // namespace lessons
