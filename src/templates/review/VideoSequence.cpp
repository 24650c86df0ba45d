/*
 * Plays a review game's videos on its intro page and decides what follows when one ends. Each play
 * method stores in _countVideo which end is awaited, and onVideoEnd acts on that value, so the
 * value must be set before the video can finish.
 */
#include "templates/review/VideoSequence.h"

#include "core/Brige.h"
#include "templates/review/ReviewGame.h"
#include "vocabulary/video/LoadVideo.h"
#include "vocabulary/video/StartIntro.h"

namespace lessons::review {
namespace {

constexpr int kLateStep = 2;

template <class Video>
void playOn(Ref<Video> video, const std::string& url, Ref<Node> target, bool loop) {
    if (!video) {
        return;
    }
    video->subvideo = url;
    video->player->loop = loop;
    if (target) {
        video->tran = target;
    }
    video->run(video->Begin());
}

} // namespace

Node& VideoSequence::page() const {
    return *game_.data().Steps[ReviewGame::kIntroPage];
}

void VideoSequence::callVideo(const std::string& url, Ref<Node> target, bool loop) {
    page().show();
    if (game_.style.videos.usesPresenter) {
        playOn(page().get<StartIntro>(), url, target, loop);
    }
    playOn(page().get<LoadVideo>(), url, target, loop);
}

// Reads the target from the LoadVideo if the page has one, and otherwise from the StartIntro,
// which must then exist.
Ref<Node> VideoSequence::keptTarget() const {
    const auto video = page().get<LoadVideo>();
    return video ? video->tran : page().get<StartIntro>()->tran;
}

void VideoSequence::showTV() {
    const Data& data = game_.data();
    callVideo(data.subPath + data.contentPaths[game_.question()], {}, true);
}

void VideoSequence::playPraise(Ref<Node> item) {
    _countVideo = kPraise;
    callVideo(game_.data().Words[0].word, item);
}

void VideoSequence::playAnswer(Ref<Node> item) {
    _countVideo = kAnswer;
    callVideo(game_.sentence(), item);
}

void VideoSequence::playReward() {
    _countVideo = kReward;
    if (_showwins.contains(game_.question())) {
        // Paths are used in the order rewards are earned, not by question: if question 5 comes up
        // before question 1, it plays winPaths[0] and question 1 plays winPaths[1].
        callVideo(game_.data().subPath + game_.data().winPaths[_countwin++]);
    } else {
        game_.changeScene();
    }
}

void VideoSequence::playEnding(bool isWin, bool tellsHost) {
    _countVideo = tellsHost ? kWin : kGameOver;
    const wordManagers& names = game_.data().Words[0];
    callVideo(isWin ? names.wordRight : names.wordLeft);
}

void VideoSequence::onVideoEnd() {
    // The counter moves on before the case runs, so a case that starts another video sets the
    // value afresh.
    switch (_countVideo++) {
    case kPraise:
        if (game_.hasQuestion()) {
            // No target is passed, so the one given to playPraise stays on the component and
            // reaches EndYes when the answer video ends.
            playAnswer({});
        }
        break;
    case kAnswer:
        game_.EndYes(keptTarget());
        break;
    case kGameOver:
        game_.data().nodeManage[kLateStep].GameItems[game_.style.videos.lateItem]->show();
        break;
    case kWin:
        tellHost(game_, config::Delay);
        if (game_.style.videos.logsEnd && game_.get<Brige>()) {
            game_.after(config::Delay, [] { logDebug("end"); });
        }
        break;
    case kReward:
        if (game_.style.videos.hasRewards) {
            game_.changeScene();
        }
        break;
    }
}

} // namespace lessons::review
