/*
 * Serves a lesson's content by picking lists from the first bank, writing a split sentence on
 * three images and laying out three picture choices. `onStart` notes where the first three images
 * stand, and `view` later deals the choices out to those places. So `onStart` must run before
 * `view`, and before anything else moves the images.
 */
#include "core/data/DataEditor.h"

#include "core/ShuffleArray.h"
#include "core/nodeLists.h"

namespace lessons {

namespace {

constexpr Vec3 kParked{0, 5000, 0};

// Works for sound banks and text banks alike, because both name their lists `clipOne`, `clipTwo`
// and `clipThree`. The result is a copy. If `clipOne` has 4 entries, number 7 gives 4 empty ones,
// so an index that suits list 0 still suits the result.
template <class Bank>
auto listOf(const Bank& bank, int number) {
    switch (number) {
    case 0:
        return bank.clipOne;
    case 1:
        return bank.clipTwo;
    case 2:
        return bank.clipThree;
    default:
        return decltype(bank.clipOne)(bank.clipOne.size());
    }
}

} // namespace

ENGINE_COMPONENT(DataEditor, "DataEditor");

void DataEditor::describe(Schema& schema) {
    schema.rank(Rank::Service);
    schema.required("wordLists", &DataEditor::wordLists);
    schema.optional("ItemGame", &DataEditor::ItemGame);
    schema.optional("type", &DataEditor::type);
}

void DataEditor::onStart() {
    // With fewer than three images, only the places that exist are noted.
    for (int i = 0; i < std::min(NumberView, wordLists.image.count()); ++i) {
        _oldPos[i] = wordLists.image[i]->node().position();
    }
}

void DataEditor::PlayContent(int stt) {
    // The count check also keeps the loop below within `image`. `stt` itself must be a valid index
    // into `Words`.
    if (type != 0 || wordLists.image.count() != NumberView) {
        return;
    }
    const wordManagers& sentence = wordLists.Words[stt];
    const List<std::string> pieces{sentence.wordLeft, sentence.wordBetween, sentence.wordRight};
    for (int i = 0; i < NumberView; ++i) {
        // The first child of each image must carry the label. Images 0, 1 and 2 get the left,
        // middle and right piece.
        wordLists.image[i]->node().child(0).get<Label>()->setText(pieces[i]);
    }
}

List<std::string> DataEditor::choinWordClip(int choin) const {
    // `front()` needs at least one bank in the list.
    return listOf(wordLists.wordClip.front(), choin);
}

List<Sound> DataEditor::choinClipSound(int choin) const {
    return listOf(wordLists.clip.front(), choin);
}

List<Ref<Image>> DataEditor::getItems(std::string_view wordFilter) const {
    List<Ref<Image>> choices;
    for (const Ref<Node>& choice : namedAndTwoOthers(nodesOf(wordLists.image), wordFilter)) {
        choices.push_back(choice->get<Image>());
    }
    return ShuffleArray::shuffleImage(choices);
}

void DataEditor::view(std::string_view yes) {
    const List<Ref<Image>> choices = getItems(yes);
    // All images are parked first and the choices placed afterwards; the other way round, the
    // choices would be parked too.
    for (const Ref<Image>& image : wordLists.image) {
        image->node().setPosition(kParked);
    }
    for (int i = 0; i < choices.count(); ++i) {
        // The choices come shuffled, so the right one can land on any of the noted places.
        choices[i]->node().setPosition(_oldPos[i]);
        logDebug("choin: ", choices[i]->node().name());
    }
}

} // namespace lessons
