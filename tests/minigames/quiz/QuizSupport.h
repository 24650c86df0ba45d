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

/// The stars that are lit on the end menu once its praise is heard.
inline int starsAtTheEnd(Playtest& child, std::string_view praise = "Excellent!") {
    child.until(concat("sound ", praise));
    return child.sees("Star1") + child.sees("Star2") + child.sees("Star3");
}

} // namespace lessons
