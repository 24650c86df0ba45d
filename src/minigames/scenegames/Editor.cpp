/*
 * Tells the engine which fields the asset holders have, and registers the component that carries
 * one of each. It holds no game logic. The strings are the names the engine knows the fields by,
 * so renaming a field in code should leave its string alone.
 */
#include "minigames/scenegames/Editor.h"

namespace lessons::com::zqk::Serializable {

void ClipSource::describe(Schema& schema) {
    schema.optional("clipFx", &ClipSource::clipFx);
    schema.optional("clipMusic", &ClipSource::clipMusic);
}

void SpriteSource::describe(Schema& schema) {
    schema.optional("SplashScene", &SpriteSource::SplashScene);
    schema.optional("Lv1", &SpriteSource::Lv1);
    schema.optional("Number", &SpriteSource::Number);
    schema.optional("InGame", &SpriteSource::InGame);
    schema.optional("GameOver", &SpriteSource::GameOver);
}

void PrefabSource::describe(Schema& schema) {
    schema.optional("_prefabSource", &PrefabSource::_prefabSource);
}

void ColorSource::describe(Schema& schema) {
    schema.optional("Color", &ColorSource::Color);
}

} // namespace lessons::com::zqk::Serializable

namespace lessons::com::zqk::editor {

// One class under two names, so that either name leads to it.
ENGINE_COMPONENT(Editor, "editor.Editor");
ENGINE_COMPONENT(Editor, "com.zqk.editor.Editor");

void Editor::describe(Schema& schema) {
    schema.rank(Rank::Service);
    // Each holder is optional, so code that reads one must allow for its being unset.
    schema.optional("ClipSource", &Editor::ClipSource);
    schema.optional("SpriteSource", &Editor::SpriteSource);
    schema.optional("PrefabSource", &Editor::PrefabSource);
    schema.optional("ColorSource", &Editor::ColorSource);
}

} // namespace lessons::com::zqk::editor
