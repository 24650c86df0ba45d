#include "minigames/quiz/GameManager.h"

#include "core/leaving.h"
#include "engine/assets/checkInBackground.h"
#include "engine/net/WebRequest.h"
#include "minigames/quiz/GlobalInfo.h"
#include "minigames/quiz/SoundController.h"
#include "minigames/quiz/Utility.h"
#include "minigames/quiz/menus/CanvasManager.h"

#include <algorithm>

namespace lessons {
namespace {

constexpr float kRetrySeconds = 3;
/// On a fast network many clips arrive together, and reading all their headers at once would stall the loading menu.
constexpr int kClipsExaminedPerFrame = 10;

constexpr int kSpeakingRunnerType = 9;
constexpr int kBundlePopupType = 999;

struct GameScene {
    int type;
    std::string_view name;
};

constexpr GameScene kGameScenes[] = {
    {1, "GameGapThu"},         {2, "GameMemory"},         {3, "GameVietChu"},
    {4, "GameCauCa"},          {5, "GameDanhVan"},        {6, "GameThuAm"},
    {7, "GameSlider"},         {8, "GameTimHinhQuaBong"}, {kSpeakingRunnerType, "GameThuAmMatHocSinh"},
    {10, "GameRungCayRungLa"}, {12, "GameBatDomDom"},     {18, "GameOtoLuon"},
    {21, "GameBanCung"},       {22, "GameTimKhoBau"},
};

/// A path is appended to the service's host name, so one that could lead anywhere else is logged and refused.
bool isToBeDownloaded(std::string_view path) {
    const auto isControl = [](char byte) { return (byte >= 0 && byte < ' ') || byte == '\x7f'; };
    const bool isSafe =
        path.starts_with('/') && path.find("..") == std::string_view::npos && std::ranges::none_of(path, isControl);
    if (!isSafe && !path.empty()) {
        std::string printable(path);
        std::ranges::replace_if(printable, isControl, '?');
        logError("the media path \"", printable, "\" is refused");
    }
    return isSafe;
}

/// "cat" for "/Uploads/animals/cat.png".
std::string mediaName(std::string_view path) {
    path.remove_prefix(path.rfind('/') + 1);
    return std::string(path.substr(0, path.find('.')));
}

} // namespace

ENGINE_COMPONENT(GameManager, "GameManager");

void GameManager::describe(Schema& schema) {
    schema.rank(Rank::Service);
    schema.optional("IsTest", &GameManager::IsTest);
    schema.operation("LoadGame", &GameManager::LoadGame);
    schema.operation("CloseGame", &GameManager::CloseGame);
    schema.operation("BackToTestGame", &GameManager::BackToTestGame);
}

void GameManager::onStart() {
    CanvasManager::Init(GlobalInfo::PathUI, IsTest ? GlobalInfo::TestGameMenu : GlobalInfo::LoadingMenu);
}

void GameManager::onFrame() {
    clipsExaminedThisFrame_ = 0;
    if (IsTest && input::wasKeyPressed(Key::Escape)) {
        BackToTestGame();
    }
}

void GameManager::LoadGame(std::string_view id) {
    const std::optional<int> number = parseInt(id);
    if (!number) {
        logWarning("the quiz id \"", id, "\" is not a number");
        return;
    }
    leaveLesson();
    CloseGame();
    forgetGame();
    CanvasManager::Push(GlobalInfo::LoadingMenu);
    run(GetJsonString(*number));
}

void GameManager::CloseGame() {
    stopRoutines();
    // Left until the end of the frame, the game could still open a menu or start a sound.
    if (const Ref<Scene> game = scenes().findScene(NameSceneCurrent)) {
        Utility::DeleteAllChilds(game->root());
    }
    unloadGameScene();
    SoundController::I->stopAll();
    CanvasManager::PopAllLayer(eUILayer::Popup);
    CanvasManager::PopAllLayer(eUILayer::Menu);
}

void GameManager::BackToTestGame() {
    CloseGame();
    CanvasManager::Push(GlobalInfo::TestGameMenu);
}

void GameManager::unloadGameScene() {
    loadOperation.cancel();
    if (!NameSceneCurrent.empty()) {
        scenes().unload(NameSceneCurrent);
    }
}

void GameManager::forgetGame() {
    JsonGameThenParse = {};
    ListWaves.clear();
    SpriteBg = TextureBg = {};
    AudioBg = AudioGuide = {};
    NameSceneCurrent.clear();
    totalFiles = fileLoaded = 0;
    loadOperation = {};
    downloads_.clear();
}

Routine GameManager::GetJsonString(int id) {
    while (true) {
        const WebRequest request(concat(GlobalInfo::RootAPI(), id));
        co_await request.finished();
        if (!request.succeeded()) {
            logWarning("cannot fetch quiz ", id, ": ", request.error());
        } else if (readDocument(request.body())) {
            break;
        }
        co_await waitSeconds(kRetrySeconds);
    }
    PrepareLoadScene(JsonGameThenParse.Ctype);
    LoadSourceGame();
    CountTotalFiles();
}

bool GameManager::readDocument(std::string_view text) {
    if (IsTest) {
        logInfo(text);
    }
    try {
        JsonGameThenParse = JsonGame::parse(text);
        return true;
    } catch (const std::exception& failure) {
        logWarning("the quiz service sent no game document: ", failure.what());
        return false;
    }
}

void GameManager::PrepareLoadScene(int gameType) {
    const GameScene* scene = std::ranges::find(kGameScenes, gameType, &GameScene::type);
    if (scene != std::end(kGameScenes)) {
        NameSceneCurrent = scene->name;
        loadOperation = scenes().load(scene->name, {.additive = true, .inBackground = true, .held = true});
    } else if (gameType == kBundlePopupType) {
        CanvasManager::Push(GlobalInfo::VocabsPopup);
    } else {
        logWarning("there is no quiz game of type ", gameType);
    }
}

void GameManager::LoadSourceGame() {
    const JsonGame& game = JsonGameThenParse;
    if (game.Ctype == kSpeakingRunnerType) {
        LoadTexture(game.ImageBg, TextureBg);
    } else {
        LoadSprite(game.ImageBg, SpriteBg, Address::Appended);
    }
    LoadAudioClip(game.AudioBg, AudioBg, Address::Appended);
    LoadAudioClip(game.AudioGuide, AudioGuide, Address::Appended);

    ListWaves.resize(game.Waves.size());
    for (int w = 0; w < game.Waves.count(); ++w) {
        const Wave& wave = game.Waves[w];
        LoadAudioClip(wave.AudioQues, ListWaves[w].AudioQues);
        ListWaves[w].Questions.resize(wave.Questions.size());
        for (int q = 0; q < wave.Questions.count(); ++q) {
            loadQuestion(wave.Questions[q], ListWaves[w].Questions[q]);
        }
    }
}

void GameManager::loadQuestion(const lessons::Question& question, Question& media) {
    LoadSprite(question.ImageQues, media.ImageQues);
    LoadAudioClip(question.AudioQues, media.AudioQues);
    media.Answers.resize(question.Answers.size());
    for (int i = 0; i < question.Answers.count(); ++i) {
        LoadSprite(question.Answers[i].ImageAns, media.Answers[i].ImageAns);
        LoadAudioClip(question.Answers[i].AudioAns, media.Answers[i].AudioAns, Address::OnNextLine);
    }
    media.Selections.resize(question.Selections.size());
    for (int i = 0; i < question.Selections.count(); ++i) {
        LoadSprite(question.Selections[i].Image, media.Selections[i].Image);
    }
}

void GameManager::LoadTexture(const std::string& path, Picture& place) {
    LoadSprite(path, place);
}

void GameManager::LoadSprite(const std::string& path, Picture& place, Address logged) {
    if (isToBeDownloaded(path)) {
        downloads_.push_back(run(download(path, &place, "Download fail Image...", logged)));
    }
}

void GameManager::LoadAudioClip(const std::string& path, Sound& place, Address logged) {
    if (isToBeDownloaded(path)) {
        downloads_.push_back(run(download(path, &place, "Download fail AudioClip...", logged)));
    }
}

template <class Media>
Routine GameManager::download(std::string path, Media* place, std::string_view failure, Address logged) {
    const std::string address = GlobalInfo::Domain() + path;
    WebRequest request(address);
    co_await request.finished();
    while (!request.succeeded()) {
        logWarning(failure, logged == Address::Appended ? address : "");
        if (logged == Address::OnNextLine) {
            logWarning(address);
        }
        logInfo("cannot download ", address, ": ", request.error());
        co_await waitSeconds(kRetrySeconds);
        request = WebRequest(address);
        co_await request.finished();
    }

    Media media = Media::fromBytes(mediaName(path), request.takeBody());
    co_await examine(media);
    if (media.decodes()) {
        *place = std::move(media);
    }
    CountFileAndCheckDone();
}

Routine GameManager::examine(Picture picture) {
    return checkInBackground(std::move(picture));
}

Routine GameManager::examine(Sound /*clip*/) {
    do {
        co_await nextFrame();
    } while (clipsExaminedThisFrame_ >= kClipsExaminedPerFrame);
    ++clipsExaminedThisFrame_;
}

void GameManager::CountTotalFiles() {
    totalFiles = downloads_.count();
    startGameIfLoaded();
}

void GameManager::CountFileAndCheckDone() {
    ++fileLoaded;
    startGameIfLoaded();
}

void GameManager::startGameIfLoaded() {
    if (fileLoaded == totalFiles) {
        CanvasManager::Pop(GlobalInfo::LoadingMenu);
        loadOperation.release();
    }
}

} // namespace lessons
