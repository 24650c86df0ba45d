#pragma once

#include "core/Prelude.h"

namespace lessons {

namespace com::zqk::Serializable {

struct ClipSource {
    static void describe(Schema& schema);

    List<Sound> clipFx;
    List<Sound> clipMusic;
};

struct SpriteSource {
    static void describe(Schema& schema);

    List<Picture> SplashScene; ///< The colouring game's animals at rest.
    List<Picture> Lv1;         ///< The picture puzzle's pictures.
    List<Picture> Number;      ///< The addition game's digits.
    List<Picture> InGame;      ///< The animals while they are painted.
    List<Picture> GameOver;    ///< The animals after a wrong colour.
};

struct PrefabSource {
    static void describe(Schema& schema);

    List<Template> _prefabSource;
};

struct ColorSource {
    static void describe(Schema& schema);

    List<engine::Color> Color;
};

} // namespace com::zqk::Serializable

namespace com::zqk::editor {

/// Holds the clips, pictures, templates and colours that a scene game reads by number.
class Editor final : public Component {
public:
    static void describe(Schema& schema);

    Serializable::ClipSource ClipSource;
    Serializable::SpriteSource SpriteSource;
    Serializable::PrefabSource PrefabSource;
    Serializable::ColorSource ColorSource;
};

} // namespace com::zqk::editor

} // namespace lessons
