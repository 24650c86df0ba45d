/*
 * Sets up an engine world that tests step frame by frame, with scenes written as text and a shared
 * diary of component calls. Diarists and the callbacks from note write to the diary, and takeDiary
 * hands it over and empties it.
 */
#include "engine/BareWorld.h"

namespace engine {
namespace {

RunVar<List<std::string>> diary;

template <Rank kRank>
class RankedDiarist final : public Diarist {
public:
    static void describe(Schema& schema) {
        Diarist::describe(schema);
        // A template argument rather than a field, so each rank is a type of its own that can be
        // registered under its own name.
        schema.rank(kRank);
        schema.required("number", &Diarist::number);
    }
};

/// One that cannot do without a diarist beside it.
class NeedyDiarist final : public Diarist {
public:
    static void describe(Schema& schema) {
        Diarist::describe(schema);
        schema.needs("test.Diarist");
    }
};

} // namespace

ENGINE_COMPONENT(Diarist, "test.Diarist");
ENGINE_COMPONENT(NeedyDiarist, "test.Needy");
ENGINE_COMPONENT(RankedDiarist<Rank::Service>, "test.Service");
ENGINE_COMPONENT(RankedDiarist<Rank::Controller>, "test.Controller");

void Diarist::describe(Schema& schema) {
    schema.optional("friendNode", &Diarist::friendNode);
    schema.optional("peers", &Diarist::peers);
    schema.optional("number", &Diarist::number);
    schema.optional("hidesAtCreation", &Diarist::hidesAtCreation);
    schema.operation("write", &Diarist::write);
}

void Diarist::write(const std::string& what) {
    diary->push_back(what + ":" + node().name());
}

void Diarist::onCreate() {
    // Written before hiding the other node, so "create:" precedes any entry that the hiding
    // causes.
    write("create");
    if (hidesAtCreation) {
        hidesAtCreation->hide();
    }
}

BareWorld::BareWorld() {
    // The members already exist here, so errors from building the world went to the previous sink.
    previousSink_ = platform::log::setSink([this](platform::log::Level level, std::string_view message) {
        if (level == platform::log::Level::Error) {
            errors_.emplace_back(message);
        }
    });
}

BareWorld::~BareWorld() {
    // Must happen here: errors_ is destroyed before world, and the sink would otherwise write into
    // it while the world shuts down.
    platform::log::setSink(previousSink_);
    EXPECT_THAT(errors_, testing::IsEmpty());
}

void BareWorld::frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        world.runFrame();
    }
}

void BareWorld::addScene(const std::string& name, const std::string& nodes) {
    services.packaged->write(name + ".json", R"({"nodes": [)" + nodes + "]}");
    sceneNames_.push_back('"' + name + '"');
    // The list is written anew with all names so far, so earlier scenes stay known.
    services.packaged->write("scenes.json", "[" + join(sceneNames_, ",") + "]");
}

void BareWorld::open(const std::string& name, const std::string& nodes) {
    addScene(name, nodes);
    scenes().load(name);
    // Opens the scene now, without running a frame.
    scenes().applyChanges();
}

std::function<void()> BareWorld::note(std::string entry) {
    return [entry] { diary->push_back(entry); };
}

std::string BareWorld::takeDiary() {
    return join(std::exchange(*diary, {}), " ");
}

} // namespace engine
