#pragma once

#include "minigames/quiz/QuizGame.h"
#include "server/SampleServer.h"
#include "support/Playtest.h"

namespace lessons {

inline bool asksForDocument(const std::string& target) {
    return target.find("ApiGetDataById") != std::string::npos;
}

/// From now on the service answers every game id with this text.
inline void serveDocument(Playtest& child, std::string json) {
    child.server().setHandler([json = std::move(json)](const std::string& target, server::Reply& reply) {
        if (asksForDocument(target)) {
            reply = {.body = json};
        }
    });
}

/// From now on the samples' documents are served with the first `from` in them replaced.
inline void editDocument(Playtest& child, std::string from, std::string to) {
    child.server().setHandler([from, to](const std::string& target, server::Reply& reply) {
        if (asksForDocument(target)) {
            reply.body.replace(reply.body.find(from), from.size(), to);
        }
    });
}

/// Runs until the page between two rounds has come and gone.
inline void awaitNextRound(Playtest& child) {
    child.until([&] { return child.sees("TransitionPopup"); });
    child.until([&] { return !child.sees("TransitionPopup"); });
}

/// The stars that are lit on the end menu once its praise is heard.
inline int starsAtTheEnd(Playtest& child, std::string_view praise = "Excellent!") {
    child.until(concat("sound ", praise));
    return child.sees("Star1") + child.sees("Star2") + child.sees("Star3");
}

} // namespace lessons
