#pragma once

#include "core/ShuffleArray.h"
#include "delivery/Loading.h"

namespace lessons {

/// The component of a loader scene. It works out where its lesson's bundle lies, reads the content server's address and
/// leaves the rest to a `LoadOffline` on its own node.
class LessonLoader : public Component {
public:
    std::string _Bundle; ///< The bundle's file name.
    std::string _sub;    ///< Its folder, below the server's address and below the storage folder: "Linux/games/pre/".
    std::string link;    ///< Its path in storage.

protected:
    /// Tells whether `reference` has a folder and a file name. If not, the load has failed.
    static bool checkReference(Ref<Node> loading, std::string_view reference);
    void loadLesson(Ref<Node> loading, const LinkParts& bundle);

private:
    Routine handOver(Ref<Node> loading);
};

/// The usual loader: it puts up the packaged loading screen.
class LoadScene final : public LessonLoader {
public:
    static void describe(Schema& schema);

    /// The bundle's folder, which may have several levels, a "/" and its file name. Just the folder after the start.
    std::string sceneBundle;

private:
    void onCreate() override;
    void onStart() override;

    Ref<Node> _loading;
    Ref<Loading> loadDel; ///< A mascot that was there before the loading screen's own.
};

/// The loader of a scene that brings a loading screen of its own.
class ProcessLoadScene final : public LessonLoader {
public:
    static void describe(Schema& schema);

    /// One folder, a "/" and the bundle's file name. Just the folder after the start.
    std::string folderBundle;
    Ref<Node> load; ///< The loading screen, with a `ProgressBar` on or below it.

private:
    void onStart() override;
};

} // namespace lessons
