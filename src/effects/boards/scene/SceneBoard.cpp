#include "effects/boards/scene/SceneBoard.h"

namespace lessons {

void SceneBoard::describe(Schema& schema) {
    ResultBoard::describe(schema);
    schema.required("_txtReplay", &SceneBoard::_txtReplay);
}

void SceneBoard::PlayEnd(const List<int>& ListEnds, const wordFinish& wordfinish, Ref<DataEditorMore> _dataEditor) {
    _ListEnds = ListEnds;
    _wordfinish = wordfinish;
    _data = _dataEditor;
    _soundManager = _data->_soundManager;
    dataEditor = content().sceneFinishs;
    setCaption();
    replay(ListEnds);
}

void SceneBoard::scheduleStep(int item, float seconds) {
    dataEditor[item]->hide();
    ResultBoard::scheduleStep(item, seconds);
}

void SceneBoard::showScene(int index) {
    for (const int item : _ListEnds) {
        dataEditor[item]->hide();
    }
    dataEditor[index]->show();
}

} // namespace lessons
