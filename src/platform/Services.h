#pragma once

#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/Font.h"
#include "platform/Http.h"
#include "platform/Input.h"
#include "platform/capture/Cameras.h"
#include "platform/capture/Microphones.h"
#include "platform/capture/Speech.h"
#include "platform/media/Codecs.h"
#include "platform/sockets/WebSockets.h"
#include "platform/sound/AudioOutput.h"

#include <memory>
#include <string>

namespace platform {

/// The machine, as a host hands it to the player. No member is null. A host starts from one of the sets below and
/// replaces what it likes.
struct Services {
    std::shared_ptr<Display> display;
    std::shared_ptr<Input> input;
    std::shared_ptr<AudioOutput> audio;
    std::shared_ptr<Files> packaged; ///< What ships with the application.
    std::shared_ptr<Files> storage;  ///< What the player keeps between runs.
    std::shared_ptr<Http> http;
    std::shared_ptr<WebSockets> webSockets;
    std::shared_ptr<Codecs> codecs;
    std::shared_ptr<Microphones> microphones;
    std::shared_ptr<Cameras> cameras;
    std::shared_ptr<Speech> speech;
    std::shared_ptr<Font> regularFont;
    std::shared_ptr<Font> boldFont;
};

struct ServiceSettings {
    std::string packagedFolder; ///< Empty for no files.
    std::string storageFolder;  ///< Empty to store in memory.
    DisplaySettings display;
    HttpSettings http;
};

/// Touches nothing outside the process. The input is a `QueuedInput`.
Services silentServices();

/// Real files, network and fonts, an offscreen display, a `QueuedInput`, and no sound, microphone or camera. Cheap
/// enough for every test.
Services headlessServices(const ServiceSettings& settings = {});

/// Real files, network and fonts, a window with its input, the sound card, microphones and cameras. Throws `Error`
/// where there is no screen.
Services desktopServices(const ServiceSettings& settings);

} // namespace platform
