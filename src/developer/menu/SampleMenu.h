#pragma once

#include "developer/menu/eventTest.h"
#include "engine/widgets/Button.h"

namespace lessons::developer {

/// Makes the test menu a place to look around. A tap on a topic's card spreads out its packed samples, and a button
/// opens the chosen lesson, quiz game or developer scene. The menu comes back with the choice that it was left with.
class SampleMenu final : public Component {
public:
    static constexpr const char* kScene = "Scenes/developer/Menu";

    struct Topic {
        static void describe(Schema& schema);

        std::string title;
        List<std::string> folders; ///< How the paths of its samples' content files begin.
        List<std::string> except;
        Ref<Button> card;
        Ref<Label> count;
        Ref<Node> mark; ///< Shown while it is the chosen one.
    };

    static void describe(Schema& schema);

    void openChoice();
    /// Moves the choice within the topic, round and round.
    void step(int by);
    void showIdPage(bool shown) { idPage->setShown(shown); }
    /// Asks whether to stop playing; the host calls it on Escape too.
    void askToQuit() { quitPage->setShown(true); }
    void keepPlaying() { quitPage->setShown(false); }
    /// Asks the host to close the application.
    void quit();

    Ref<eventTest> test;
    List<Topic> topics;
    Table<std::string> developerScenes; ///< Their titles, by name. They count as lying in the folder "developer".
    Ref<Label> title;                   ///< Of the chosen entry.
    Ref<Node> idPage;                   ///< Holds the text input and the fixed ids.
    Ref<Node> quitPage;

private:
    struct Entry {
        enum class Kind { Lesson, Quiz, Scene };

        Kind kind;
        std::string id;
        std::string title;
        std::string file;
    };

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void readEntries();
    List<Entry> entriesOf(const Topic& topic) const;
    void showTopic(int topic);
    void showChoice();
    Routine openQuiz(std::string number);

    static inline RunVar<int> chosenTopic;
    static inline RunVar<std::string> chosenId{"gamespre_Animals"};

    List<Entry> entries_;
    List<Entry> offered_;
};

} // namespace lessons::developer
