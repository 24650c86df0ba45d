/*
 * Runs the rounds of a quiz scene on the document and media that GameManager holds. onStart counts
 * the rounds, moves to the first that obstacle accepts, and only then sets the scene up and starts
 * opening. From there the game calls nextRound or nextRoundAfterTransition, which advance
 * waveCurrent and either lead to LoadWave or end the game. Everything about the current round is
 * looked up through waveCurrent, so its data changes the moment the round advances.
 */
#include "minigames/quiz/QuizGame.h"

#include <algorithm>

namespace lessons {

void QuizGame::describe(Schema& schema) {
    schema.rank(Rank::Controller);
    schema.optional("BG", &QuizGame::BG);
}

void QuizGame::onStart() {
    // What the game makes without a parent then belongs to its scene, and goes with it.
    scenes().setActive(node().scene());

    const List<GameManager::Waves>& waves = GameManager::I->ListWaves;
    // With waves of 4, 5 and 6 questions this gives 3 rounds under roundPerWave and otherwise 4,
    // the later waves being left out. The test for empty keeps waves[0] from being read when there
    // is none.
    totalWave = rules_.roundPerWave || waves.empty() ? waves.count() : waves[0].Questions.count();
    if (totalWave == 0) {
        logError(location(), ": the game has no questions");
    }
    if (!skipToPlayableRound()) {
        endGame();
        return;
    }
    // The pointer is to a virtual method, so a game's own override is what gets called.
    on(GameEvent::DoneTransition, &QuizGame::DoneTransition);
    SetDefautComponent();
    setUp();
    run(opening());
}

void QuizGame::SetDefautComponent() {
    if (GameManager::I->SpriteBg && BG) {
        BG->picture = GameManager::I->SpriteBg;
    }
    startMusic();
}

void QuizGame::startMusic() {
    const GameManager& manager = *GameManager::I;
    if (manager.AudioBg) {
        AudioChannel& music = *SoundController::I->MusicSoundBg;
        // The document's volume may lie outside the channel's range: 1.5 plays at 1. One that is
        // not given stays 0.
        music.volume = std::clamp(manager.JsonGameThenParse.VolumeAudioBg, 0.0F, 1.0F);
        music.playClip(manager.AudioBg);
    }
}

const Question& QuizGame::question() const {
    return GameManager::I->JsonGameThenParse.Waves[waveIndex()].Questions[questionIndex()];
}

const GameManager::Question& QuizGame::media() const {
    return waveMedia().Questions[questionIndex()];
}

const GameManager::Waves& QuizGame::waveMedia() const {
    return GameManager::I->ListWaves[waveIndex()];
}

int QuizGame::questionCount() const {
    // value() throws when the text is no number; under needsCount, obstacle has already skipped
    // such rounds.
    return parseInt(question().TextQues).value();
}

List<ItemInfo> QuizGame::items() const {
    const Question& asked = question();
    List<ItemInfo> all;
    for (int i = 0; i < asked.Answers.count(); ++i) {
        // The document and the media share their indices, so answer i finds its files at i.
        const GameManager::Answer& files = media().Answers[i];
        all.push_back({.Value = asked.Answers[i].Value,
                       .SpriteItem = files.ImageAns,
                       .TextItem = asked.Answers[i].TextAns,
                       .AudioItem = asked.TrueOrFalse && !rules_.ownVoices ? media().AudioQues : files.AudioAns});
    }
    return all;
}

void QuizGame::collectRightItems() {
    listItemTrue = items();
    std::erase_if(listItemTrue, [](const ItemInfo& item) { return !item.Value; });
    totalItemTrue = listItemTrue.count();
    // It is both the number found and the index of the next target, so target() may be called only
    // while it is below totalItemTrue.
    countItemTrue = 0;
}

bool QuizGame::advanceRound() {
    ++waveCurrent;
    return skipToPlayableRound();
}

bool QuizGame::skipToPlayableRound() {
    // The search begins at waveCurrent itself, which lets onStart test round 0; advanceRound
    // therefore steps on first. If rounds 1 and 2 of 4 are unplayable, advancing from 0 stops at
    // 3. After a false result waveCurrent equals totalWave, and the round's data must not be read.
    for (; waveCurrent < totalWave; ++waveCurrent) {
        const std::string reason = obstacle();
        if (reason.empty()) {
            return true;
        }
        logError(location(), ": round ", waveCurrent + 1, " is skipped: ", reason);
    }
    return false;
}

std::string QuizGame::obstacle() const {
    // This has to come first, since question() and media() index into the wave's questions.
    if (waveMedia().Questions.empty()) {
        return "it has no question";
    }
    const Question& asked = question();
    if (rules_.needsAnswers && asked.Answers.empty()) {
        return "it has no answers";
    }
    if (rules_.needsRightAnswer && std::ranges::none_of(asked.Answers, &Answer::Value)) {
        return "it has no right answer";
    }
    if (asked.Answers.count() > roomForAnswers()) {
        return concat("it has more than ", roomForAnswers(), " answers");
    }
    const auto lacksPicture = [](const ItemInfo& item) { return item.Value && !item.SpriteItem; };
    if (rules_.needsRightPictures && std::ranges::any_of(items(), lacksPicture)) {
        return "a right answer has no picture";
    }
    if (rules_.needsText && trimmed(asked.TextQues).empty()) {
        return "it has no text";
    }
    if (rules_.needsCount && !parseInt(asked.TextQues)) {
        return concat("its count \"", asked.TextQues, "\" is no number");
    }
    return ownObstacle();
}

void QuizGame::nextRound() {
    if (advanceRound()) {
        run(LoadWave());
    } else {
        endGame();
    }
}

void QuizGame::nextRoundAfterTransition() {
    if (advanceRound()) {
        // waveCurrent already names the new round while the popup opens; DoneTransition builds it.
        CanvasManager::Push(GlobalInfo::TransitionPopup);
    } else {
        endGame();
    }
}

void QuizGame::endGame() {
    // The flag is set before the menu is pushed, so further calls do nothing.
    if (!std::exchange(ended_, true)) {
        logDebug("Game Over");
        CanvasManager::Push(GlobalInfo::GameOverMenu, {rules_.stars});
    }
}

Routine QuizGame::PlaySoundCallback(Sound clip, std::function<void()> then) {
    SoundController::I->FxSound->playClip(clip);
    co_await waitSeconds(clip.seconds());
    if (then) {
        then();
    }
}

Routine QuizGame::PlaySoundPhaoHoaGiay(Sound bang) {
    constexpr float kSecondBangSeconds = 0.25F;
    playOnce(bang);
    co_await waitSeconds(kSecondBangSeconds);
    playOnce(bang);
}

void QuizGame::showItem(const ItemInfo& item) {
    CanvasManager::Push(GlobalInfo::ShowItemPopup, {item.SpriteItem, item.AudioItem, item.TextItem});
}

} // namespace lessons
