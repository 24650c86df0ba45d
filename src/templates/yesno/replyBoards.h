#pragma once

#include "core/data/ViewRecords.h"

namespace lessons {

/// The two replies of a balloon yes/no question, written on the two answer objects of its content. The right one also
/// rises from the answers and flies to the bubble once the child has found it.
class ReplyBoard : public Component {
public:
    static void describe(Schema& schema);

    List<TextList> list;        ///< Row 0 holds the right reply and its answer, row 1 the other; each by content.
    List<std::string> words;    ///< The replies.
    Serializable::Sounds sound; ///< A clip for each reply, in the order of `words`.
    Ref<Label> txtShow;         ///< The copy of the right reply that flies.
    Ref<Node> popup2;           ///< Where it flies to.
    Vec3 begin;                 ///< Where it rises, as the scene placed it.
    int NumberStt = 0;          ///< The content of the present question.

protected:
    /// Readies the flying copy for the question of that content.
    void ready(int stt);
    void writeReplies(int stt, const std::string& right, const std::string& other);
    /// Hides both answers of the present content in a moment, as the reply is given.
    void hideAnswersShortly();
    /// Hides both answers of the present content in a moment, and flies the right reply to the bubble. `landed` follows
    /// as it vanishes there.
    void flyReply(std::function<void()> landed);
    Ref<Node> answerOf(int row, int stt) const { return list[row].melons[stt]->node(); }
    void onStart() override;
};

/// The replies "yes" and "no" to a statement, row 0 always the right one.
class choinRandomYesNo final : public ReplyBoard {
public:
    static void describe(Schema& schema);

    /// The right reply is the second of `words` for a false statement.
    void play(int stt, bool ischeck);
    /// Flies reply `stt` and says it, with exactly two clips.
    void PlaySound(int stt);

    Sound soundSave; ///< The clip of the reply that was said last.
};

/// Three pairs of replies, one for each kind of question, on answers that swap places at random.
class choinYesNoMover0209 final : public ReplyBoard {
public:
    static void describe(Schema& schema);

    /// `n` is the kind of question; the pair of that kind goes on the answers of content `stt`.
    void play(int n, bool ischeck, int stt);
    void setcontent(int i, bool isCheck, int stt);
    /// Flies the right reply. It says nothing: the lesson has a clip for each reply.
    void PlaySound(int stt);

    List<Vec3> statPos;  ///< The two places of the answers.
    std::string current; ///< The right reply of the last question.

private:
    void onStart() override;
};

} // namespace lessons
