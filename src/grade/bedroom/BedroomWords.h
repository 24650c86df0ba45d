#pragma once

#include "grade/scaffold/App.h"

namespace lessons::grade {

/// The scaffold of a bedroom lesson: its effects, its three voice tables and its seven relays.
LessonPlan bedroomPlan(std::string name, std::string suffix);

/// A kind of thing in the bedroom, of which there are one to three.
struct BedroomWord {
    std::string word;
    List<int> objects; ///< Positions in `arrVat`.
};

/// What a bedroom lesson's play and ending scenes both know: the words, their objects and the sentence about them.
class BedroomWords {
public:
    static constexpr int kSlots = 4;

    /// The word that fills a slot, from 1, of the sentence about the present word, as its balloon shows it.
    const std::string& slotWord(int slot) const;
    /// The word as the sentence has it: with "s" when there is more than one.
    std::string noun(int word) const { return arrWord[word] + (arrThuoc[word].count() > 1 ? "s" : ""); }

    const List<std::string> arrWBong{"There", "Is", "Are", "One", "Two", "Three", "In my bedroom"};
    List<std::string> arrWord;
    SoundKeys arrThoai2;            ///< Each word's sentence.
    List<Ref<Node>> arrVat;         ///< The objects in the room.
    List<Ref<Node>> arrVatMau;      ///< Their silhouettes, under the same parent.
    List<List<Ref<Node>>> arrThuoc; ///< The objects of each word.
    List<Ref<Node>> arrCurrent;     ///< The objects of the present word.

protected:
    template <class Controller>
    static void describeRoom(Schema& schema) {
        using Nodes = List<Ref<Node>> Controller::*;
        schema.required("arrVat", Nodes{&BedroomWords::arrVat});
        schema.required("arrVatMau", Nodes{&BedroomWords::arrVatMau});
    }

    /// `voices` is how many keys the sentence table holds, at least one a word.
    void buildTables(const List<BedroomWord>& words, int voices = 0);
};

} // namespace lessons::grade
