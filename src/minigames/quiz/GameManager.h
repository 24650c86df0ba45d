#pragma once

#include "engine/scene/Scenes.h"
#include "minigames/quiz/JsonGame.h"
#include "minigames/quiz/ManualSingletonMono.h"

#include <deque>
#include <functional>
#include <variant>

namespace lessons {

/// Opens quiz games. Behind the loading menu it fetches a game's document and all its media, and only then lets the
/// game's scene in beside its own.
class GameManager final : public ManualSingletonMono<GameManager> {
public:
    // The downloaded media, at the same indices as in the document. What is missing or does not decode is empty.
    struct Answer {
        Picture ImageAns;
        Sound AudioAns;
    };
    struct Selection {
        Picture Image;
    };
    struct Question {
        Picture ImageQues;
        Sound AudioQues;
        List<Answer> Answers;
        List<Selection> Selections;
    };
    struct Waves {
        Sound AudioQues;
        List<Question> Questions;
    };

    static void describe(Schema& schema);

    /// The host's entry. It replaces whatever game is running or loading; an id that is no number changes nothing.
    void LoadGame(std::string_view id);
    /// Ends the game or its loading at once, stops the sounds and closes every menu.
    void CloseGame();
    void BackToTestGame();
    /// At the end of the frame, so the game itself may cause this.
    void unloadGameScene();

    bool IsTest = false; ///< Begins with the test menu, and returns to it on Escape and after a game.
    JsonGame JsonGameThenParse;
    List<Waves> ListWaves;
    Picture SpriteBg;
    Picture TextureBg; ///< The speaking runner's background, in place of `SpriteBg`.
    Sound AudioBg;
    Sound AudioGuide;
    std::string NameSceneCurrent; ///< The game's scene, loaded or loading; empty when there is none.
    int totalFiles = 0;
    int fileLoaded = 0;
    SceneLoad loadOperation;

private:
    /// Where the log names the address of a download that failed.
    enum class Address { Omitted, Appended, OnNextLine };

    void onStart() override;
    void onFrame() override;

    void forgetGame();
    Routine GetJsonString(int id);
    /// The document, or why it is none. Any thread may call it.
    static std::variant<JsonGame, std::string> readDocument(std::string_view text);
    void PrepareLoadScene(int gameType);

    void LoadSourceGame();
    void loadQuestion(const lessons::Question& question, Question& media);
    void LoadTexture(const std::string& path, Picture& place);
    void LoadSprite(const std::string& path, Picture& place, Address logged = Address::Omitted);
    void LoadAudioClip(const std::string& path, Sound& place, Address logged = Address::Omitted);
    template <class Media>
    Routine download(std::string path, Media* place, std::string_view failure, Address logged);
    /// These end when asking whether the file decodes will not hold up the frame.
    static Routine examine(Picture picture);
    Routine examine(Sound clip);

    /// Says why the game is not played, and leaves the loading menu.
    void refuse(const std::string& reason);
    void startDownloads();
    void CountTotalFiles();
    void CountFileAndCheckDone();
    void startGameIfLoaded();

    List<RunningRoutine> downloads_; ///< They point into the media above, so they are stopped before it is cleared.
    std::deque<std::function<Routine()>> waiting_; ///< Downloads yet to start, in the document's order.
    int downloadsUnderWay_ = 0;
    int clipsExaminedThisFrame_ = 0;
};

} // namespace lessons
