#pragma once

#include "developer/menu/eventTest.h"
#include "engine/audio/AudioChannel.h"
#include "engine/ui/Image.h"
#include "engine/widgets/Button.h"

namespace lessons::developer {

/// The desktop host's menu, for children who cannot read yet. Its first page shows the topics as picture tiles; a tap
/// on one says its name and spreads out its samples, each a picture of its first screen with its title under it, and
/// a tap on a sample says its title and opens it. The menu comes back on the page that it was left on. A grown-up's
/// page opens any content id, and picks a sample by title from a list.
class SampleMenu final : public Component {
public:
    static constexpr const char* kScene = "Scenes/developer/Menu";
    /// The host setting that also shows the topics for developers.
    static constexpr const char* kDeveloperSetting = "developer";
    /// So many samples stand on a page.
    static constexpr int kTilesAPage = 8;

    struct Topic {
        static void describe(Schema& schema);

        std::string title;
        Sound said;                ///< Its title, read aloud.
        List<std::string> folders; ///< How the paths of its samples' content files begin.
        List<std::string> except;
        bool forDevelopers = false; ///< Shown only with the developer setting.
        Ref<Button> card;
        Ref<Label> count;
        Ref<Node> mark; ///< Shown while it is the chosen one.
    };

    /// A place for one sample on the page of samples.
    struct Tile {
        static void describe(Schema& schema);

        Ref<Button> card;
        Ref<Image> picture; ///< Of the sample's first screen.
        Ref<Node> standIn;  ///< Shown where a sample has no picture, such as a developer scene.
        Ref<Label> name;
    };

    static void describe(Schema& schema);

    /// Opens what the grown-up's list has chosen.
    void openChoice();
    /// Moves the grown-up's list on, round and round.
    void step(int by);
    /// Turns the page of samples, round and round.
    void turnPage(int by);
    /// Back to the first page.
    void showTopics();
    void showIdPage(bool shown) { idPage->setShown(shown); }
    /// Asks whether to stop playing; the host calls it on Escape too.
    void askToQuit() { quitPage->setShown(true); }
    void keepPlaying() { quitPage->setShown(false); }
    /// Asks the host to close the application.
    void quit();

    Ref<eventTest> test;
    List<Topic> topics;
    Table<std::string> developerScenes; ///< Their titles, by name. They count as lying in the folder "developer".
    Ref<Label> title;                   ///< Of the grown-up's choice.
    Ref<Node> idPage;                   ///< Holds the text input, the list and the fixed ids.
    Ref<Node> quitPage;
    Ref<Node> topicPage;
    Ref<Node> samplePage;
    Ref<Label> heading; ///< The topic's title over its samples.
    List<Tile> tiles;
    Ref<Node> previousPage;
    Ref<Node> nextPage;
    Ref<Label> pageNumber;
    Ref<AudioChannel> voice; ///< Says the titles.

private:
    struct Entry {
        enum class Kind { Lesson, Quiz, Scene };

        Kind kind;
        std::string id;
        std::string title;
        std::string file;
        std::string tile; ///< The name of its tile among the packaged ones; empty for a developer scene.
    };

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void readEntries();
    bool isShown(const Topic& topic) const;
    List<Entry> entriesOf(const Topic& topic) const;
    void showSamples(int topic, int page);
    void fillList();
    void showChoice();
    void choose(int tile);
    void open(const Entry& entry);
    Routine openQuiz(std::string number);

    static inline RunVar<int> chosenTopic{-1}; ///< Whose samples are spread out; -1 on the first page.
    static inline RunVar<int> chosenPage;
    static inline RunVar<std::string> chosenId{"gamespre_Animals"};

    bool developer_ = false;
    bool opening_ = false; ///< A sample is chosen and on its way: no other tap counts.
    List<Entry> entries_;
    List<Entry> offered_; ///< The chosen topic's.
    List<Entry> listed_;  ///< The grown-up's list: every one shown on the first page.
};

} // namespace lessons::developer
