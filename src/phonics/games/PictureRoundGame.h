#pragma once

#include "core/BrigeTween.h"
#include "core/nodeLists.h"
#include "phonics/games/RoundGame.h"

namespace lessons {

/// A round game in which a right item flies onto its word's picture and back. The pictures are hidden as play begins,
/// and the tapped item is shown again as each round ends. `Game` is `RoundGame` or a game built on it.
template <class Game>
class PictureRoundGame : public Game {
public:
    static void describe(Schema& schema) {
        Game::describe(schema);
        schema.required("ImagesYes", &PictureRoundGame::ImagesYes);
    }

    List<Ref<Node>> ImagesYes; ///< A picture of each word, where its item flies to.

protected:
    using Game::Game;

    void startBegin() override {
        setImageYes();
        Game::startBegin();
    }
    void changeScene() override {
        this->currentGame->show();
        Game::changeScene();
    }

    virtual void setImageYes() { hideAll(ImagesYes); }
    /// Whether the present word has its item and its picture; logs what it lacks otherwise.
    bool hasRoundParts() const {
        return RoundGame::sceneHas(this->GameItems.count(), this->word(), "item for word") &&
               RoundGame::sceneHas(ImagesYes.count(), this->word(), "picture for word");
    }
    /// The present word's picture.
    const Ref<Node>& picture() const { return ImagesYes[this->word()]; }
    void showPicture() { picture()->show(); }

    /// Notes where the tapped item stands, and sends `flier` (by default the tapped item) onto the word's picture.
    Tween flyToPicture(float seconds) { return flyToPicture(this->currentGame, seconds); }
    Tween flyToPicture(const Ref<Node>& flier, float seconds) {
        _posBegin = this->currentGame->position();
        return BrigeTween::move(flier, picture()->position(), seconds);
    }
    /// Sends the tapped item back to where it was tapped.
    Tween flyBack(float seconds) { return BrigeTween::move(this->currentGame, _posBegin, seconds); }
    void hideAminal() { this->currentGame->hide(); }

    Vec3 _posBegin; ///< Where the right item stood, in the world.
};

} // namespace lessons
