/*
 * Prepares each round of tracing: it finds the template named after the question, makes a copy and
 * hands that copy's WordController the round's pictures and sounds. Game events then call for the
 * confetti, the twinkle and the spoken question. The copy is kept in a list so that the next round
 * can destroy it.
 */
#include "minigames/quiz/games/tracing/GameVietChu.h"

#include "core/nodeLists.h"
#include "minigames/quiz/Utility.h"
#include "minigames/quiz/games/tracing/WordController.h"
#include "minigames/quiz/plainSegment.h"

namespace lessons {
namespace {

constexpr int kLetterAnswer = 0;
constexpr int kCardAnswer = 1;
constexpr float kQuestionDelaySeconds = 0.3F;

} // namespace

ENGINE_COMPONENT(GameVietChu, "GameVietChu");

void GameVietChu::describe(Schema& schema) {
    QuizGame::describe(schema);
    schema.optional("EffPhaoHoaGiay", &GameVietChu::EffPhaoHoaGiay);
    schema.optional("AudioClipPhaoHoaGiay", &GameVietChu::AudioClipPhaoHoaGiay);
    schema.optional("AudioClipTwinkle", &GameVietChu::AudioClipTwinkle);
    schema.optional("AudioClipWhatIsThis", &GameVietChu::AudioClipWhatIsThis);
}

void GameVietChu::setUp() {
    on(GameEvent::ShowEffectDoneChar, &GameVietChu::ShowEffectDoneChar);
    on(GameEvent::DoneScratch, &GameVietChu::DoneScratch);
    on(GameEvent::PlaySoundWhatIsThis, &GameVietChu::PlaySoundWhatIsThis);
}

std::string GameVietChu::ownObstacle() const {
    // This comes first because wordTemplate builds a path from the text.
    if (!isPlainSegment(question().TextQues)) {
        return "its text is no plain word";
    }
    if (!wordTemplate()) {
        return concat("there is no template for \"", question().TextQues, "\"");
    }
    const List<GameManager::Answer>& answers = media().Answers;
    // A list that has the card's index has the letter's too, so one test covers both.
    if (!answers.hasIndex(kCardAnswer) || !answers[kLetterAnswer].ImageAns || !answers[kCardAnswer].ImageAns) {
        return "it needs two answers with pictures";
    }
    return {};
}

Template GameVietChu::wordTemplate() const {
    const std::string& word = question().TextQues;
    const std::string first = characters(word).front();
    // "A" is looked up as GameVietChu/Word/Upper/A and "cat" as GameVietChu/Word/Lower/cat. A
    // first character without case, such as a digit, counts as lower.
    return packaged::findTemplate(concat("GameVietChu/Word/", first != lowerCase(first) ? "Upper/" : "Lower/", word));
}

Routine GameVietChu::LoadWordFromResources() {
    ShowEffectDoneChar(false);
    Utility::destroyAll(listCharCache);
    // Destroying the old word and then waiting out the frame keeps it from standing beside the new
    // one.
    co_await endOfFrame();

    listCharCache = {wordTemplate().instantiate(node())};
    WordController& word = *listCharCache.front()->get<WordController>();
    const List<GameManager::Answer>& answers = media().Answers;
    word.FillImgItemGuide(answers[kLetterAnswer].ImageAns);
    word.SetScratchSurface(answers[kCardAnswer].ImageAns);
    // ownObstacle insists on the pictures alone, so any of these three sounds may be missing.
    word.AudioGuide = media().AudioQues;
    word.CharAudio = answers[kLetterAnswer].AudioAns;
    word.ScratchAudio = answers[kCardAnswer].AudioAns;
}

void GameVietChu::ShowEffectDoneChar(bool shown) {
    setAllShown(EffPhaoHoaGiay, shown);
    // LoadWordFromResources passes false to clear the last round's confetti, which must stay
    // silent.
    if (shown) {
        run(PlaySoundPhaoHoaGiay(AudioClipPhaoHoaGiay));
    }
}

void GameVietChu::PlaySoundWhatIsThis() {
    after(kQuestionDelaySeconds, [this] { playOnce(AudioClipWhatIsThis); });
}

} // namespace lessons
