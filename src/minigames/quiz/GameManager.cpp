#include "minigames/quiz/GameManager.h"

#include "core/leaving.h"
#include "engine/assets/Decoding.h"
#include "engine/assets/checkInBackground.h"
#include "engine/assets/fileLimits.h"
#include "engine/assets/jsonLimits.h"
#include "engine/net/WebRequest.h"
#include "engine/net/storage.h"
#include "engine/net/storedFetch.h"
#include "minigames/quiz/GlobalInfo.h"
#include "minigames/quiz/SoundController.h"
#include "minigames/quiz/Utility.h"
#include "minigames/quiz/menus/CanvasManager.h"

#include <algorithm>
#include <variant>

namespace lessons {
namespace {

constexpr float kRetrySeconds = 3;
/// On a fast network many clips arrive together, and reading all their headers at once would stall the loading menu.
constexpr int kClipsExaminedPerFrame = 10;
/// Far more than a game needs; a document that names more is refused before anything is fetched.
constexpr std::size_t kMostMedia = 2000;
/// Downloads under way at once. The others wait their turn, so that a long document neither floods the server nor
/// keeps thousands of requests and routines.
constexpr int kDownloadsAtOnce = 16;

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

/// The paths of media that the document gives, refused or not.
std::size_t mediaNamedBy(const JsonGame& game) {
    std::size_t count = 0;
    const auto add = [&count](const std::string& path) { count += path.empty() ? 0 : 1; };
    for (const std::string* path : {&game.ImageBg, &game.AudioBg, &game.AudioGuide}) {
        add(*path);
    }
    for (const Wave& wave : game.Waves) {
        add(wave.AudioQues);
        for (const lessons::Question& question : wave.Questions) {
            add(question.ImageQues);
            add(question.AudioQues);
            for (const lessons::Answer& answer : question.Answers) {
                add(answer.ImageAns);
                add(answer.AudioAns);
            }
            for (const Selectionn& selection : question.Selections) {
                add(selection.Image);
            }
        }
    }
    return count;
}

/// "cat" for "/Uploads/animals/cat.png".
std::string mediaName(std::string_view path) {
    path.remove_prefix(path.rfind('/') + 1);
    return std::string(path.substr(0, path.find('.')));
}

/// Where media go as they come. Nothing there is trusted: each file is read back once, by the download that wrote it.
constexpr std::string_view kMediaFolder = "quiz/media";
/// What a frame takes of each download, at most: the request waits for the rest. Sixteen at once make 4 MiB a frame.
constexpr std::size_t kMostBytesInAFrame = std::size_t{256} << 10;

/// Names the file of each download, so that none shares one, not even with the download of a quiz that has been left
/// while its file was still being made whole on another thread.
int nextMediaFile() {
    static int filesNamed = 0;
    return ++filesNamed;
}

template <class Media>
constexpr std::size_t kMostBytes = std::is_same_v<Media, Picture> ? kMostPictureBytes : kMostSoundBytes;

template <class Media>
constexpr std::string_view kKind = std::is_same_v<Media, Picture> ? "picture" : "clip";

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
    if (I == this) {
        // What an earlier run left there when it was killed. Nothing of this run is there yet.
        storage::removeBelow(kMediaFolder);
    }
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
    waiting_.clear();
    downloadsUnderWay_ = 0;
}

Routine GameManager::GetJsonString(int id) {
    while (true) {
        const std::string address = concat(GlobalInfo::RootAPI(), id);
        WebRequest request(address);
        request.limitTo(kMaxJsonBytes);
        co_await request.finished();
        if (request.isTooLarge()) {
            // The same document would come again, so it is not asked for again.
            refuse(concat("the document of quiz ", id, " (", address, ") is refused: ", request.error()));
            co_return;
        }
        if (!request.succeeded()) {
            logWarning("cannot fetch quiz ", id, ": ", request.error());
        } else {
            if (IsTest) {
                logInfo(request.body());
            }
            // A long document takes longer to read than a frame lasts.
            InBackground<std::variant<JsonGame, std::string>> reading(
                [text = request.takeBody()] { return readDocument(text); });
            // However quick the reading, a simulated clock finds it done only in the next frame.
            do {
                co_await nextFrame();
            } while (!reading.isDone());
            auto read = reading.take();
            if (auto* game = std::get_if<JsonGame>(&read)) {
                JsonGameThenParse = std::move(*game);
                break;
            }
            logWarning("the quiz service sent no game document: ", std::get<std::string>(read));
        }
        co_await waitSeconds(kRetrySeconds);
    }
    if (const std::size_t media = mediaNamedBy(JsonGameThenParse); media > kMostMedia) {
        refuse(concat("the quiz names ", media, " media, more than the ", kMostMedia, " that a game may have"));
        co_return;
    }
    LoadSourceGame();
    PrepareLoadScene(JsonGameThenParse.Ctype);
    CountTotalFiles();
    startDownloads();
}

void GameManager::refuse(const std::string& reason) {
    logError(reason, ": it is not played");
    forgetGame();
    CanvasManager::Pop(GlobalInfo::LoadingMenu);
    if (IsTest) {
        CanvasManager::Push(GlobalInfo::TestGameMenu);
    }
}

std::variant<JsonGame, std::string> GameManager::readDocument(std::string_view text) {
    try {
        return JsonGame::parse(text);
    } catch (const std::exception& failure) {
        return failure.what();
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
        waiting_.emplace_back(
            [this, path, &place, logged] { return download(path, &place, "Download fail Image...", logged); });
    }
}

void GameManager::LoadAudioClip(const std::string& path, Sound& place, Address logged) {
    if (isToBeDownloaded(path)) {
        waiting_.emplace_back(
            [this, path, &place, logged] { return download(path, &place, "Download fail AudioClip...", logged); });
    }
}

template <class Media>
Routine GameManager::download(std::string path, Media* place, std::string_view failure, Address logged) {
    const std::string address = GlobalInfo::Domain() + path;
    const std::string file = concat(kMediaFolder, "/", nextMediaFile());
    FetchedBody fetched;
    co_await fetchThroughStorage(address, file, {kMostBytes<Media>, kMostBytesInAFrame}, fetched);
    // Only a failure of the network is asked again: a file beyond its limit would come as long again, and storage that
    // cannot keep it, as a full disk, would not keep it 3 s later either.
    while (!fetched.body && !fetched.isTooLarge && !fetched.storageFailed) {
        logWarning(failure, logged == Address::Appended ? address : "");
        if (logged == Address::OnNextLine) {
            logWarning(address);
        }
        logInfo("cannot download ", address, ": ", fetched.error);
        co_await waitSeconds(kRetrySeconds);
        fetched = {};
        co_await fetchThroughStorage(address, file, {kMostBytes<Media>, kMostBytesInAFrame}, fetched);
    }

    if (!fetched.body) {
        logError("the quiz's ", kKind<Media>, " \"", address, "\" is left out: ", fetched.error);
    } else {
        Media media = Media::fromBytes(mediaName(path), std::move(*fetched.body));
        co_await examine(media);
        if (media.decodes()) {
            *place = std::move(media);
        }
    }
    --downloadsUnderWay_;
    startDownloads();
    CountFileAndCheckDone();
}

void GameManager::startDownloads() {
    while (downloadsUnderWay_ < kDownloadsAtOnce && !waiting_.empty()) {
        ++downloadsUnderWay_;
        const std::function<Routine()> start = std::move(waiting_.front());
        waiting_.pop_front();
        downloads_.push_back(run(start()));
    }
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
    totalFiles = static_cast<int>(waiting_.size());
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
