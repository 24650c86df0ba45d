#pragma once

#include "delivery/bundleSteps.h"

namespace lessons {

/// Makes an object from one template of a bundle in storage, after one download if the bundle is not there. The bundle
/// is named after the template, in lower case. The loader's node outlives its scene.
class TemplateLoader : public Component {
public:
    std::string _FileName; ///< The template's name.
    Ref<Node> load;        ///< The node named "Canvas", which is up while it loads.
    std::string _sub;      ///< The bundle's folder, below the server's address and below the storage folder.
    std::string link;      ///< The bundle's path in storage.

protected:
    /// `lastPercent` is where a load with a download leaves the bar.
    explicit TemplateLoader(float lastPercent) : lastPercent_(lastPercent) {}

    /// `folder` ends in "/".
    void prepare(std::string_view folder);
    /// Reads the server's address.
    static Routine getReady();
    Routine loadFromStorage();

    Ref<ProgressBar> bar_;

private:
    /// The bundle is open, and is known to hold the template.
    virtual Routine create(Template model) = 0;

    Routine open();
    void fail(std::string_view reason) const;

    float lastPercent_;
    std::string bundleFile_;
    std::shared_ptr<Bundle> bundle_;
};

/// Loads the template that a link names when it is called, and keeps the new object as its child.
class ProcessLoadSyn final : public TemplateLoader {
public:
    ProcessLoadSyn();
    static void describe(Schema& schema);

    /// `url` is like "premini/u01/Lesson01". With `config::IsOnline` it leaves the work to a `LoadAssetByOnline`.
    Routine call(std::string url);

    std::string _folderBundle;
    Ref<Node> Clone;

private:
    Routine create(Template model) override;
};

/// Loads the template that its scene names, when the scene starts, and puts the new object at the top of the scene.
class ProcessLoadSynScene final : public TemplateLoader {
public:
    ProcessLoadSynScene() : TemplateLoader(kWholeBar) {}
    static void describe(Schema& schema);

    std::string folderBundle; ///< Ends in "/".

private:
    void onStart() override;
    Routine start();
    Routine create(Template model) override;
};

} // namespace lessons
