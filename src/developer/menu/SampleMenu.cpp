/*
 * Builds a menu from a packaged table and a list of developer scenes, and opens what is picked. At
 * the start the rows become entries, each topic filters them by how their file paths begin, and
 * the taps are wired. From then on `showSamples` fills a page of tiles, and `choose` says the
 * title, waits and hands the entry to `open`. The grown-up's list holds its own filtered copy and
 * ends in the same `open`. The chosen topic, page and id are static, so a menu made later takes up
 * where the last one stopped.
 */
#include "developer/menu/SampleMenu.h"

#include "delivery/BundleManager.h"
#include "developer/menu/tiles.h"
#include "engine/Host.h"
#include "engine/scene/Scenes.h"
#include "minigames/quiz/GameManager.h"

#include <algorithm>

namespace lessons::developer {
namespace {

// Marks a quiz's id in the lists and is cut off again before the launch: "quiz 8" hands "8" to the
// game manager.
constexpr std::string_view kQuizPrefix = "quiz ";
constexpr std::string_view kSceneFolder = "Scenes/developer/";
/// A sample opens once its title has been said, but never sooner or later than these.
constexpr float kLeastSayingSeconds = 0.6F;
constexpr float kMostSayingSeconds = 3;

/// The columns of the packaged "samples.tsv".
enum Column { kCommand, kController, kTitle, kFile, kColumns };

std::string tilePath(std::string_view name, std::string_view extension) {
    return concat(kTileFolder, "/", name, ".", extension);
}

} // namespace

ENGINE_COMPONENT(SampleMenu, "SampleMenu");

void SampleMenu::Topic::describe(Schema& schema) {
    schema.required("title", &Topic::title);
    schema.optional("said", &Topic::said);
    schema.required("folders", &Topic::folders);
    schema.optional("except", &Topic::except);
    schema.optional("forDevelopers", &Topic::forDevelopers);
    schema.required("card", &Topic::card);
    schema.required("count", &Topic::count);
    schema.required("mark", &Topic::mark);
}

void SampleMenu::Tile::describe(Schema& schema) {
    schema.required("card", &Tile::card);
    schema.required("picture", &Tile::picture);
    schema.required("standIn", &Tile::standIn);
    schema.required("name", &Tile::name);
}

void SampleMenu::describe(Schema& schema) {
    schema.rank(Rank::Controller);
    schema.required("test", &SampleMenu::test);
    schema.required("topics", &SampleMenu::topics);
    schema.required("developerScenes", &SampleMenu::developerScenes);
    schema.required("title", &SampleMenu::title);
    schema.required("idPage", &SampleMenu::idPage);
    schema.required("quitPage", &SampleMenu::quitPage);
    schema.required("topicPage", &SampleMenu::topicPage);
    schema.required("samplePage", &SampleMenu::samplePage);
    schema.required("heading", &SampleMenu::heading);
    schema.required("tiles", &SampleMenu::tiles);
    schema.required("previousPage", &SampleMenu::previousPage);
    schema.required("nextPage", &SampleMenu::nextPage);
    schema.required("pageNumber", &SampleMenu::pageNumber);
    schema.optional("voice", &SampleMenu::voice);
    schema.operation("openChoice", &SampleMenu::openChoice);
    schema.operation("step", &SampleMenu::step);
    schema.operation("turnPage", &SampleMenu::turnPage);
    schema.operation("showTopics", &SampleMenu::showTopics);
    schema.operation("showIdPage", &SampleMenu::showIdPage);
    schema.operation("askToQuit", &SampleMenu::askToQuit);
    schema.operation("keepPlaying", &SampleMenu::keepPlaying);
    schema.operation("quit", &SampleMenu::quit);
}

// Whatever outlived an earlier scene, such as the host simulator, would go on over the menu.
void SampleMenu::onCreate() {
    for (const Ref<Node>& survivor : scenes().survivors().root().children()) {
        // Lessons are launched through this class, so a survivor that carries it is spared.
        if (!survivor->get<BundleManager>()) {
            survivor->destroy();
        }
    }
}

void SampleMenu::onStart() {
    developer_ = host::setting(kDeveloperSetting) == "true";
    // Has to come first: the counts, `isShown` and `fillList` below all filter the entries that it
    // reads.
    readEntries();
    for (int i = 0; i < topics.count(); ++i) {
        const int count = entriesOf(topics[i]).count();
        topics[i].count->setText(concat(count));
        topics[i].card->node().setShown(isShown(topics[i]));
        // The index is captured by value, because the loop's variable is gone by the time of a
        // tap.
        topics[i].card->tapped.connect(this, [this, i] {
            if (voice && topics[i].said) {
                voice->playClip(topics[i].said);
            }
            showSamples(i, 0);
        });
    }
    for (int i = 0; i < tiles.count(); ++i) {
        tiles[i].card->tapped.connect(this, [this, i] { choose(i); });
    }
    fillList();
    // The remembered topic is checked anew, since this menu may have fewer topics or may hide that
    // one now. The -1 of the first page fails the check too and leads to the topics.
    if (chosenTopic >= 0 && chosenTopic < topics.count() && isShown(topics[chosenTopic])) {
        showSamples(chosenTopic, chosenPage);
    } else {
        showTopics();
    }
    // Connected after `fillList`, which has already chosen an entry and shown its title itself.
    test->dropDown->changed.connect(this, [this](int /*index*/) { showChoice(); });
    test->txtInput->submitted.connect(this, [this] { test->OpenTest(); });
}

void SampleMenu::quit() {
    quitPage->setShown(false);
    host::quit();
}

void SampleMenu::onFrame() {
    // The arrow keys turn pages only while the samples are in front. On the id page they belong to
    // the text input.
    if (!idPage || idPage->isShown() || quitPage->isShown() || !samplePage->isShown()) {
        return;
    }
    if (input::wasKeyPressed(Key::Left)) {
        turnPage(-1);
    } else if (input::wasKeyPressed(Key::Right)) {
        turnPage(1);
    }
}

void SampleMenu::readEntries() {
    for (const std::string& line : split(packaged::read("samples.tsv").value_or(""), '\n')) {
        // A row counts only with exactly four columns, so a blank last line drops out. Without the
        // table only the developer scenes are left.
        if (const List<std::string> row = split(line, '\t'); row.count() == kColumns) {
            const List<std::string> command = split(row[kCommand], ' ');
            const bool isQuiz = command[0] == "LoadGame";
            // "LoadGame 8" becomes a quiz with the id "quiz 8" and the tile "quiz-8"; "callGame
            // gamespre_Animals" becomes a lesson whose id and tile are both "gamespre_Animals".
            entries_.push_back({isQuiz ? Entry::Kind::Quiz : Entry::Kind::Lesson,
                                concat(isQuiz ? kQuizPrefix : "", command[1]), row[kTitle], row[kFile],
                                tileName(row[kCommand])});
        }
    }
    for (const auto& [name, sceneTitle] : developerScenes) {
        entries_.push_back({Entry::Kind::Scene, name, sceneTitle, "developer", ""});
    }
}

// A topic without samples stays hidden even from developers, so a topic on show always has
// something to spread out.
bool SampleMenu::isShown(const Topic& topic) const {
    return (developer_ || !topic.forDevelopers) && !entriesOf(topic).empty();
}

// Copies the matching entries in the order in which they were read. One match in `except`
// outweighs any in `folders`, and a topic without folders gets nothing.
List<SampleMenu::Entry> SampleMenu::entriesOf(const Topic& topic) const {
    List<Entry> found;
    for (const Entry& entry : entries_) {
        const auto holdsIt = [&entry](const std::string& folder) { return entry.file.starts_with(folder); };
        if (std::ranges::any_of(topic.folders, holdsIt) && std::ranges::none_of(topic.except, holdsIt)) {
            found.push_back(entry);
        }
    }
    return found;
}

void SampleMenu::showTopics() {
    // Besides being remembered, -1 makes `turnPage` do nothing while the topics are up.
    chosenTopic = -1;
    samplePage->hide();
    topicPage->show();
}

void SampleMenu::showSamples(int topic, int page) {
    chosenTopic = topic;
    for (int i = 0; i < topics.count(); ++i) {
        topics[i].mark->setShown(i == topic);
    }
    // `choose` works out its entry from `offered_` and `chosenPage`, so the two must change
    // together, as they do here.
    offered_ = entriesOf(topics[topic]);
    // Rounds up: 17 samples at 8 a page make (17 + 7) / 8 = 3 pages. The least of 1 keeps the
    // remainder below from dividing by zero.
    const int pages = std::max(1, (offered_.count() + kTilesAPage - 1) / kTilesAPage);
    // A remainder in C++ keeps the sign of a negative number, hence the added `pages`: from page 0
    // of 3, one step back gives (-1 + 3) % 3 = 2, the last page.
    chosenPage = (page % pages + pages) % pages;
    heading->setText(topics[topic].title);
    for (int i = 0; i < tiles.count(); ++i) {
        // Tile 3 of page 2 shows entry 2 * 8 + 3 = 19. The scene has to supply `kTilesAPage`
        // tiles, or the entries at the end of each page would never be shown.
        const int index = chosenPage * kTilesAPage + i;
        const Tile& tile = tiles[i];
        tile.card->node().setShown(index < offered_.count());
        if (index >= offered_.count()) {
            continue;
        }
        const Entry& entry = offered_[index];
        const std::optional<std::string> bytes =
            entry.tile.empty() ? std::nullopt : packaged::read(tilePath(entry.tile, "png"));
        tile.picture->picture = bytes ? Picture::fromBytes(entry.tile, *bytes) : Picture();
        tile.picture->node().setShown(bytes.has_value());
        tile.standIn->setShown(!bytes);
        tile.name->setText(entry.title);
    }
    previousPage->setShown(pages > 1);
    nextPage->setShown(pages > 1);
    pageNumber->setText(pages > 1 ? concat(chosenPage + 1, " / ", pages) : "");
    topicPage->hide();
    samplePage->show();
}

void SampleMenu::turnPage(int by) {
    // While a chosen sample's title is being said the page stays put.
    if (chosenTopic >= 0 && !opening_) {
        showSamples(chosenTopic, chosenPage + by);
    }
}

void SampleMenu::choose(int tile) {
    const int index = chosenPage * kTilesAPage + tile;
    if (opening_ || index >= offered_.count()) {
        return;
    }
    opening_ = true;
    // A copy, because `offered_` is filled anew whenever samples are shown.
    const Entry entry = offered_[index];
    chosenId = entry.id;
    const std::optional<std::string> said =
        entry.tile.empty() ? std::nullopt : packaged::read(tilePath(entry.tile, "ogg"));
    // Stays 0 without a recording or a voice, so the sample opens without waiting for speech.
    // Otherwise a title of 0.4 seconds waits 0.6, and one of 5 seconds waits 3.
    float seconds = 0;
    if (said && voice) {
        const Sound title = Sound::fromBytes(entry.tile, *said);
        voice->playClip(title);
        seconds = std::clamp(title.seconds(), kLeastSayingSeconds, kMostSayingSeconds);
    }
    // The lambda captures nothing on purpose: a coroutine keeps copies of its parameters, but
    // captures would vanish with the lambda when `choose` returns, long before the wait is over.
    run([](SampleMenu& menu, Entry chosen, float wait) -> Routine {
        co_await waitSeconds(wait);
        menu.open(chosen);
        menu.opening_ = false;
    }(*this, entry, seconds));
}

void SampleMenu::fillList() {
    listed_.clear();
    for (const Topic& topic : topics) {
        if (isShown(topic)) {
            for (const Entry& entry : entriesOf(topic)) {
                // Topics may overlap, so an id is listed once, at the first topic that has it.
                if (std::ranges::none_of(listed_, [&entry](const Entry& other) { return other.id == entry.id; })) {
                    listed_.push_back(entry);
                }
            }
        }
    }
    // Both lists run in step with `listed_`, which lets the drop-down's index be used on `listed_`
    // directly.
    List<std::string> ids;
    List<std::string> titles;
    for (const Entry& entry : listed_) {
        ids.push_back(entry.id);
        titles.push_back(entry.title);
    }
    DropDown& list = *test->dropDown;
    list.setOptions(ids, titles);
    // An id that is no longer listed falls back to the first entry.
    list.choose(std::max(0, ids.indexOf(*chosenId)));
    showChoice();
}

void SampleMenu::showChoice() {
    if (!listed_.empty()) {
        const Entry& entry = listed_[test->dropDown->chosenIndex()];
        title->setText(entry.title);
    }
}

void SampleMenu::step(int by) {
    if (!listed_.empty()) {
        // Adding the count keeps a step back from going below zero: from 0 of 5, a step of -1
        // gives (0 - 1 + 5) % 5 = 4.
        test->dropDown->choose((test->dropDown->chosenIndex() + by + listed_.count()) % listed_.count());
    }
}

void SampleMenu::openChoice() {
    if (!listed_.empty()) {
        const Entry entry = listed_[test->dropDown->chosenIndex()];
        // Remembered so that `fillList` can choose the same entry when the menu comes back.
        chosenId = entry.id;
        open(entry);
    }
}

void SampleMenu::open(const Entry& entry) {
    // The id is read differently for each kind: a content id, a prefixed quiz number, or the name
    // of a scene in `kSceneFolder`.
    switch (entry.kind) {
    case Entry::Kind::Lesson:
        BundleManager::launch(node(), entry.id);
        break;
    case Entry::Kind::Quiz:
        run(openQuiz(entry.id.substr(kQuizPrefix.size())));
        break;
    case Entry::Kind::Scene:
        scenes().load(concat(kSceneFolder, entry.id));
        break;
    }
}

// Quiz games have no content id, so the menu does for them what the host would.
Routine SampleMenu::openQuiz(std::string number) {
    // This routine runs on the menu, which would otherwise go away with its scene halfway through
    // the load. The next menu's `onCreate` clears such survivors away.
    node().surviveSceneChanges();
    const SceneLoad load = scenes().load("Scenes/QuizPlayer");
    co_await waitUntil([&load] { return load.isDone(); });
    co_await nextFrame();
    // Looked for only after the load is done and one more frame has passed, as the manager belongs
    // to the new scene. If there is none, no quiz is started.
    if (const auto manager = scenes().find<GameManager>()) {
        manager->LoadGame(number);
    }
}

} // namespace lessons::developer
