#include "developer/menu/SampleMenu.h"

#include "delivery/BundleManager.h"
#include "engine/Host.h"
#include "engine/scene/Scenes.h"
#include "minigames/quiz/GameManager.h"

#include <algorithm>

namespace lessons::developer {
namespace {

constexpr std::string_view kQuizPrefix = "quiz ";
constexpr std::string_view kSceneFolder = "Scenes/developer/";

/// The columns of the packaged "samples.tsv".
enum Column { kCommand, kController, kTitle, kFile, kColumns };

} // namespace

ENGINE_COMPONENT(SampleMenu, "SampleMenu");

void SampleMenu::Topic::describe(Schema& schema) {
    schema.required("title", &Topic::title);
    schema.required("folders", &Topic::folders);
    schema.optional("except", &Topic::except);
    schema.required("card", &Topic::card);
    schema.required("count", &Topic::count);
    schema.required("mark", &Topic::mark);
}

void SampleMenu::describe(Schema& schema) {
    schema.rank(Rank::Controller);
    schema.required("test", &SampleMenu::test);
    schema.required("topics", &SampleMenu::topics);
    schema.required("developerScenes", &SampleMenu::developerScenes);
    schema.required("title", &SampleMenu::title);
    schema.required("idPage", &SampleMenu::idPage);
    schema.operation("openChoice", &SampleMenu::openChoice);
    schema.operation("step", &SampleMenu::step);
    schema.operation("showIdPage", &SampleMenu::showIdPage);
    schema.required("quitPage", &SampleMenu::quitPage);
    schema.operation("askToQuit", &SampleMenu::askToQuit);
    schema.operation("keepPlaying", &SampleMenu::keepPlaying);
    schema.operation("quit", &SampleMenu::quit);
}

// Whatever outlived an earlier scene, such as the host simulator, would go on over the menu.
void SampleMenu::onCreate() {
    for (const Ref<Node>& survivor : scenes().survivors().root().children()) {
        if (!survivor->get<BundleManager>()) {
            survivor->destroy();
        }
    }
}

void SampleMenu::onStart() {
    readEntries();
    for (int i = 0; i < topics.count(); ++i) {
        const int count = entriesOf(topics[i]).count();
        topics[i].count->setText(concat(count));
        topics[i].card->node().setShown(count > 0);
        topics[i].card->tapped.connect(this, [this, i] {
            showTopic(i);
            test->dropDown->open();
        });
    }
    showTopic(chosenTopic);
    test->dropDown->changed.connect(this, [this](int /*index*/) { showChoice(); });
    test->txtInput->submitted.connect(this, [this] { test->OpenTest(); });
}

void SampleMenu::quit() {
    quitPage->setShown(false);
    host::quit();
}

void SampleMenu::onFrame() {
    if (!idPage || idPage->isShown() || quitPage->isShown()) {
        return;
    }
    if (input::wasKeyPressed(Key::Left)) {
        step(-1);
    } else if (input::wasKeyPressed(Key::Right)) {
        step(1);
    } else if (input::wasKeyPressed(Key::Enter)) {
        openChoice();
    }
}

void SampleMenu::readEntries() {
    for (const std::string& line : split(packaged::read("samples.tsv").value_or(""), '\n')) {
        if (const List<std::string> row = split(line, '\t'); row.count() == kColumns) {
            const List<std::string> command = split(row[kCommand], ' ');
            const bool isQuiz = command[0] == "LoadGame";
            entries_.push_back({isQuiz ? Entry::Kind::Quiz : Entry::Kind::Lesson,
                                concat(isQuiz ? kQuizPrefix : "", command[1]), row[kTitle], row[kFile]});
        }
    }
    for (const auto& [name, sceneTitle] : developerScenes) {
        entries_.push_back({Entry::Kind::Scene, name, sceneTitle, "developer"});
    }
}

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

void SampleMenu::showTopic(int topic) {
    chosenTopic = topic;
    for (int i = 0; i < topics.count(); ++i) {
        topics[i].mark->setShown(i == topic);
    }
    offered_ = entriesOf(topics[topic]);
    List<std::string> ids;
    List<std::string> titles;
    for (const Entry& entry : offered_) {
        ids.push_back(entry.id);
        titles.push_back(entry.title);
    }
    DropDown& list = *test->dropDown;
    list.heading = topics[topic].title;
    list.setOptions(ids, titles);
    list.choose(ids.indexOf(*chosenId));
    showChoice();
}

void SampleMenu::showChoice() {
    if (!offered_.empty()) {
        const Entry& entry = offered_[test->dropDown->chosenIndex()];
        chosenId = entry.id;
        title->setText(entry.title);
    }
}

void SampleMenu::step(int by) {
    if (!offered_.empty()) {
        test->dropDown->choose((test->dropDown->chosenIndex() + by + offered_.count()) % offered_.count());
    }
}

void SampleMenu::openChoice() {
    if (offered_.empty()) {
        return;
    }
    const Entry& entry = offered_[test->dropDown->chosenIndex()];
    switch (entry.kind) {
    case Entry::Kind::Lesson:
        test->OpenGame();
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
    node().surviveSceneChanges();
    const SceneLoad load = scenes().load("Scenes/QuizPlayer");
    co_await waitUntil([&load] { return load.isDone(); });
    co_await nextFrame();
    if (const auto manager = scenes().find<GameManager>()) {
        manager->LoadGame(number);
    }
}

} // namespace lessons::developer
