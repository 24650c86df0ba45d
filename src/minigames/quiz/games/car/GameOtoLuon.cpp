/*
 * Builds a word-spelling round from physics bodies and collects the letters in order. LoadWave
 * makes a row of places and scatters one body for each letter; the car's collisions then arrive as
 * HitItemGameGhepChuThanhTu, which compares the body's name with the letter due. After the last
 * letter the finished word is shown, a transition follows, and DoneTransition asks for the next
 * round. arrChar, listPos and countChar belong together: the letter at countChar lands at the same
 * index of listPos.
 */
#include "minigames/quiz/games/car/GameOtoLuon.h"

#include "engine/input/Collider.h"
#include "engine/physics/Body.h"
#include "engine/ui/Sprite.h"

namespace lessons {
namespace {

constexpr float kCollectedScale = 0.5F;
constexpr float kShrinkSeconds = 0.35F;
constexpr float kFlightSeconds = 0.75F;

} // namespace

ENGINE_COMPONENT(GameOtoLuon, "GameOtoLuon");

void GameOtoLuon::describe(Schema& schema) {
    LetterGame::describe(schema);
    schema.required("CanvasSpaceCamera", &GameOtoLuon::CanvasSpaceCamera);
    schema.required("WallL", &GameOtoLuon::WallL);
    schema.required("WallR", &GameOtoLuon::WallR);
    schema.required("Bot", &GameOtoLuon::Bot);
    schema.required("Top", &GameOtoLuon::Top);
    schema.required("Word", &GameOtoLuon::Word);
    schema.required("Pimzo", &GameOtoLuon::Pimzo);
    schema.required("Item", &GameOtoLuon::Item);
}

void GameOtoLuon::setUp() {
    for (const Ref<Node>& wall : {WallL, WallR, Bot, Top}) {
        wall->setParent(node());
    }
    posStartPimzo = Pimzo->position().xy();
    on(GameEvent::HitItemGameGhepChuThanhTu, &GameOtoLuon::HitItemGameGhepChuThanhTu);
    on(GameEvent::DoneShowItem, &GameOtoLuon::DoneShowItem);
}

Routine GameOtoLuon::LoadWave() {
    clearRound();
    Utility::setArranging(Word, true);
    arrChar = lettersOfWord();
    // The picture is given no letter's name, unlike the bodies from scatter().
    addBody(media().ImageQues).setPosition({});
    for (const std::string& letter : arrChar) {
        addToRow(entryFor(letter));
        scatter(entryFor(letter));
    }

    // The layout needs the frame to place the row. It is switched off afterwards, so that the
    // letters keep their places when their children are taken out.
    co_await endOfFrame();
    Utility::setArranging(Word, false);
    for (const Ref<Node>& letter : Word->children()) {
        listPos.push_back(letter->child(0));
        bringIntoWorld(listPos.back(), CanvasSpaceCamera, node());
    }
    // Set last, because a hit reads listPos, which must be full by then.
    isPlaying = true;
}

void GameOtoLuon::clearRound() {
    isPlaying = false;
    countChar = 0;
    // At once, or the row would be laid out with the last word still in it.
    Utility::DeleteAllChilds(Word);
    Utility::destroyAll(cacheGameObjects);
    Utility::destroyAll(listPos);
}

void GameOtoLuon::addToRow(const CharSprite& letter) const {
    Image& image = Node::create(letter.Char, Word).add<Image>();
    Utility::showAtOwnSize(image, letter.Sprite);
    // An empty child that marks the landing place; LoadWave takes it as child 0.
    Node::create("pos", image.node());
}

void GameOtoLuon::scatter(const CharSprite& letter) {
    Node& body = addBody(letter.Sprite);
    body.setName(letter.Char);
    body.add<AudioChannel>().clip = letter.Audio;

    // The right half or the upper half: the lower left quarter is the car's.
    Box half = playArea();
    // The draw is 0 or 1. In an area 16 wide and 10 high, 0 gives x from 8 to 16 at any height,
    // and 1 gives y from 5 to 10 at any width.
    if (randomInt(0, 2) == 0) {
        half.min.x = half.centre().x;
    } else {
        half.min.y = half.centre().y;
    }
    body.setPosition({randomFloat(half.min.x, half.max.x), randomFloat(half.min.y, half.max.y)});
}

Node& GameOtoLuon::addBody(Picture picture) {
    Node& body = Item.instantiate(node());
    body.get<Sprite>()->picture = std::move(picture);
    body.add<BoxCollider>();
    // Listed here so that clearRound() destroys the body before the next round.
    cacheGameObjects.push_back(body);
    return body;
}

void GameOtoLuon::HitItemGameGhepChuThanhTu(Ref<Node> body) {
    // isPlaying is tested first: once the last letter is in, countChar equals the count and
    // indexes no letter. For "cat" with countChar at 1 only "a" is accepted. A repeated letter may
    // be taken from either of its bodies.
    if (!isPlaying || body->name() != arrChar[countChar]) {
        return;
    }
    body->get<AudioChannel>()->play();
    // Without its collider the car can't hit the letter again, and as a static body it is moved by
    // the tweens alone.
    body->get<BoxCollider>()->setEnabled(false);
    body->get<Body>()->type = Body::Type::Static;
    tween::scale(body, kCollectedScale, kShrinkSeconds).ease(Ease::OutQuad);
    tween::rotate(body, {}, kShrinkSeconds).ease(Ease::OutQuad);
    // Uses countChar before it is raised, so that the letter gets its own place.
    tween::move(body, listPos[countChar]->position(), kFlightSeconds).ease(Ease::OutQuad);
    ++countChar;
    CheckDoneWord();
}

void GameOtoLuon::CheckDoneWord() {
    if (countChar == arrChar.count()) {
        isPlaying = false;
        showItem({.SpriteItem = media().ImageQues, .TextItem = question().TextQues, .AudioItem = media().AudioQues});
    }
}

void GameOtoLuon::DoneTransition() {
    CheckWave();
    Pimzo->setPosition(posStartPimzo);
}

} // namespace lessons
