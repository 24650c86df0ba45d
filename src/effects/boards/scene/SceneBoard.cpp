/*
 * Replays the lesson's finish scenes, with texts and clips read from its data. The lesson calls
 * PlayEnd, which goes through begin; that takes over the data and starts the replay, and derived
 * boards then build their steps from the helpers here.
 */
#include "effects/boards/scene/SceneBoard.h"

#include "core/feedback/motions.h"

namespace lessons {

void SceneReplay::begin(const List<int>& ListEnds, const wordFinish& wordfinish, Ref<DataEditorMore> data) {
    _ListEnds = ListEnds;
    _wordfinish = wordfinish;
    // content() reads through _data, so this has to come before the scenes are fetched, and the
    // scenes before replay, whose scheduling hides them.
    _data = data;
    _soundManager = _data->_soundManager;
    dataEditor = content().sceneFinishs;
    replay(ListEnds);
}

void SceneReplay::scheduleStep(int item, float seconds) {
    dataEditor[item]->hide();
    ResultBoard::scheduleStep(item, seconds);
}

void SceneReplay::narrateNoted(int step, int channel) {
    // A step for which the lesson noted no clip is passed over in silence.
    if (_wordfinish.clips.hasIndex(step)) {
        narrate(_wordfinish.clips[step], channel);
    }
}

void SceneReplay::showScene(int index) {
    for (const int item : _ListEnds) {
        dataEditor[item]->hide();
    }
    dataEditor[index]->show();
}

void SceneReplay::say(std::string text, Sound clip) {
    narrate(std::move(clip));
    showAndRead(txts[0], std::move(text));
}

void SceneReplay::sayAnswer(int step, bool onlyWord) {
    // Text and clip are chosen together so that they match: the key word goes with the third list
    // of clips, the whole answer with the first.
    if (onlyWord) {
        say(content().Words[step].word, clips().clipThree[step]);
    } else {
        say(content().contentAnswer[step], clips().clipOne[step]);
    }
}

void SceneReplay::replyWithWord(int step) {
    if (hasTwoLabels()) {
        txts[1]->setText(content().Words[step].word);
    }
    // The word is on the label from the start of the step; reading it and its clip wait 3 s.
    replyAfter(kReplySeconds, [this, step] {
        readLabel(txts[1]);
        narrate(clips().clipTwo[step]);
    });
}

void SceneBoard::describe(Schema& schema) {
    SceneReplay::describe(schema);
    schema.required("_txtReplay", &SceneBoard::_txtReplay);
}

void SceneBoard::PlayEnd(const List<int>& ListEnds, const wordFinish& wordfinish, Ref<DataEditorMore> _dataEditor) {
    begin(ListEnds, wordfinish, _dataEditor);
    _txtReplay->setText(caption());
}

void CelebratingSceneBoard::describe(Schema& schema) {
    SceneBoard::describe(schema);
    schema.optional("win", &CelebratingSceneBoard::win);
}

void CelebratingSceneBoard::finish() {
    SceneBoard::finish();
    // The node is optional, so a board without a celebration just finishes.
    if (win) {
        win->show();
    }
}

} // namespace lessons
